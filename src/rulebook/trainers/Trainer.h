#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Routine.h"
#include "helpers/Delegate.h"
#include "helpers/RandomHelper.h"
#include "rulebook/paytables/Paytable.h"
#include "rulebook/trainers/HoldOdds.h"

namespace tindlewick {

/// A hold, and what the 980 of 1000 draws that the trainer keeps are expected to pay, to the nearest credit.
struct HoldTotal {
  HoldPattern hold{};
  int total = 0;
};

/// All 32 holds in ascending order of value: the last one is the best.
using HoldTotals = std::vector<HoldTotal>;

/// The screen that a `Trainer` reports to.
class TrainerListener {
 public:
  virtual void TrainerDone(const HoldTotals& totals) = 0;

 protected:
  ~TrainerListener() = default;
};

/// One run of the scene-based tables' trainer. It stays on the main thread and values one hold in each frame.
class Trainer {
 public:
  /// The draws of each 1000 that the trainer's totals keep: it used to drop the ten lowest and ten highest samples,
  /// and its totals and `winPerc` keep that scale.
  static constexpr int kKeptDraws = 980;

  /// The whole run, for `StartRoutine`. A run that is stopped reports nothing.
  template <std::derived_from<TrainerListener> Screen>
  static Routine checkOdds(std::span<const Card> deck, const Hand& hand, Screen* screen,
                           std::shared_ptr<const Paytable> paytable, int betIncrement) {
    return StepEachFrame(Trainer(deck, hand, screen, std::move(paytable), betIncrement));
  }

  /// Copies the cards, gives the detector this paytable and starts taking the machine's census. `deck` is what can
  /// still be drawn. A screen that is `Trackable` may be destroyed during the run.
  template <std::derived_from<TrainerListener> Screen>
  Trainer(std::span<const Card> deck, const Hand& hand, Screen* screen, std::shared_ptr<const Paytable> paytable,
          int betIncrement)
      : Trainer(deck, hand, Report(screen, &TrainerListener::TrainerDone), std::move(paytable), betIncrement) {}

  /// Steps 1 to 32 each value a hold and step 33 reports. After those it returns false. A step that finds the
  /// machine's census still being taken waits for the next frame and counts for none.
  bool Step();

  /// The credits paid for each credit bet, over all holds of the last run that finished.
  static float winPerc() { return winPerc_; }

  /// The scene-based tables' shuffle. Every order is equally likely.
  template <class T>
  static void ShuffleDeck(std::vector<T>& deck) {
    RandomHelper::Confuse(deck);
  }

  /// Sorts `items[left..right]` ascending by `key`. It is written out because it also settles which of several equal
  /// holds the player is shown, and that must not depend on the standard library.
  template <class Item, class Key>
  static void Quicksort(std::vector<Item>& items, int left, int right, Key key);
  static void Quicksort(HoldTotals& totals, int left, int right) { Quicksort(totals, left, right, &HoldTotal::total); }

 private:
  using Report = Delegate<void(const HoldTotals&)>;

  struct Ranked {
    HoldTotal entry;
    HoldValue value;
  };

  Trainer(std::span<const Card> deck, const Hand& hand, Report report, std::shared_ptr<const Paytable> paytable,
          int betIncrement);

  static Routine StepEachFrame(Trainer trainer);

  void ValueNextHold();
  void Finish();

  static inline float winPerc_ = 0;

  std::shared_ptr<const Paytable> paytable_;
  Hand hand_;
  std::vector<Card> deck_;
  Report report_;
  int betIncrement_;
  std::optional<HoldOdds> odds_;
  std::vector<Ranked> ranked_;
  bool reported_ = false;
};

template <class Item, class Key>
void Trainer::Quicksort(std::vector<Item>& items, int left, int right, Key key) {
  const auto pivot = std::invoke(key, items[(left + right) / 2]);
  int i = left;
  int j = right;
  while (i <= j) {
    while (std::invoke(key, items[i]) < pivot) ++i;
    while (std::invoke(key, items[j]) > pivot) --j;
    if (i <= j) std::swap(items[i++], items[j--]);
  }
  if (left < j) Quicksort(items, left, j, key);
  if (i < right) Quicksort(items, i, right, key);
}

}  // namespace tindlewick
