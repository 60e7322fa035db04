#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Routine.h"
#include "helpers/Delegate.h"
#include "helpers/RandomHelper.h"
#include "poker/paytables/Paytable.h"
#include "poker/trainers/HoldSampler.h"

namespace tindlewick {

/// A hold, and the credits that its sampled draws paid, without the ten lowest and the ten highest.
struct HoldTotal {
  HoldPattern hold{};
  int total = 0;
};

/// All 32 holds in ascending order of total: the last one is the best.
using HoldTotals = std::vector<HoldTotal>;

/// The screen that a `Trainer` reports to.
class TrainerListener {
 public:
  virtual void TrainerDone(const HoldTotals& totals) = 0;

 protected:
  ~TrainerListener() = default;
};

/// One run of the scene-based tables' trainer. It stays on the main thread and samples one hold in each frame.
class Trainer {
 public:
  /// The whole run, for `StartRoutine`. A run that is stopped reports nothing.
  template <std::derived_from<TrainerListener> Screen>
  static Routine checkOdds(std::span<const Card> deck, const Hand& hand, Screen* screen,
                           std::shared_ptr<const Paytable> paytable, int betIncrement) {
    return StepEachFrame(Trainer(deck, hand, screen, std::move(paytable), betIncrement));
  }

  /// Copies the cards and gives the detector this paytable. `deck` is what can still be drawn. A screen that is
  /// `Trackable` may be destroyed during the run.
  template <std::derived_from<TrainerListener> Screen>
  Trainer(std::span<const Card> deck, const Hand& hand, Screen* screen, std::shared_ptr<const Paytable> paytable,
          int betIncrement)
      : Trainer(deck, hand, Report(screen, &TrainerListener::TrainerDone), std::move(paytable), betIncrement) {}

  /// Steps 1 to 32 each sample a hold and step 33 reports. After those it returns false.
  bool Step();

  /// The credits paid for each credit bet, over all holds of the last run that finished.
  static float winPerc() { return winPerc_; }

  /// The scene-based tables' shuffle. Every order is equally likely.
  template <class T>
  static void ShuffleDeck(std::vector<T>& deck) {
    RandomHelper::Confuse(deck);
  }

  /// Sorts `totals[left..right]` ascending. It is written out because it also settles which of several equal holds
  /// the player is shown, and that must not depend on the standard library.
  static void Quicksort(HoldTotals& totals, int left, int right);

 private:
  using Report = Delegate<void(const HoldTotals&)>;

  Trainer(std::span<const Card> deck, const Hand& hand, Report report, std::shared_ptr<const Paytable> paytable,
          int betIncrement);

  static Routine StepEachFrame(Trainer trainer);

  void SampleNextHold();
  void Finish();

  static inline float winPerc_ = 0;

  HoldSampler sampler_;
  Report report_;
  int betIncrement_;
  HoldTotals totals_;
  bool reported_ = false;
};

}  // namespace tindlewick
