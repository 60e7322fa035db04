#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "rulebook/cards/Card.h"
#include "rulebook/paytables/Paytable.h"
#include "rulebook/rules/PreparedHand.h"

namespace tindlewick {

/// Finds the first row of a paytable that a hand makes. A table classifies its own hands on its own paytable, through
/// the calls that take one: they read and change nothing that is shared, so no other table nor the trainer's worker
/// can change their answer.
///
/// The calls without a paytable are the shared front: they classify on the paytable that was set last, by whichever
/// caller, and keep the hand that was classified last. Every one of them takes the lock. Classifying allocates
/// nothing; the front without a paytable throws std::logic_error.
class HandDetector {
 public:
  /// The answer when no row matches.
  static const CardCombination CardCombinationNone;

  /// What a hand makes on one machine, and its wild cards, from one preparation of it.
  struct Classified {
    CardCombination combination;
    int wildCards = 0;
  };

  static Classified Classify(const Paytable& paytable, const Hand& hand);
  static CardCombination GetHandCombination(const Paytable& paytable, const Hand& hand) {
    return Classify(paytable, hand).combination;
  }
  static std::string_view GetHandCombinationID(const Paytable& paytable, const Hand& hand);
  static int GetCoinValueForHand(const Paytable& paytable, const HandIndexes& hand, int betNumber);

  static HandDetector& instance();

  void SetPaytable(std::shared_ptr<const Paytable> paytable);
  std::shared_ptr<const Paytable> paytable() const;

  CardCombination GetHandCombination(const Hand& hand);

  /// The combination's class name, or "NONE".
  std::string_view GetHandCombinationID(const Hand& hand);

  /// The hand's pay in credits. Every bet other than 1 to 4 is paid as the maximum bet.
  int GetCoinValueForHand(const HandIndexes& hand, int betNumber);

  /// The hand that was classified last, by any thread. To read your own, hold `Lock()` from before you classify it.
  PreparedHand lastHand() const;
  int currNumberOfWildCards() const { return lastHand().wildCards(); }

  /// Keeps other threads out across several calls.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex_); }

 private:
  HandDetector() = default;

  /// Null when no row matches. The caller holds the lock.
  const PaytableRow* FindRow(const HandIndexes& hand);

  mutable std::recursive_mutex mutex_;
  std::shared_ptr<const Paytable> paytable_;
  PreparedHand lastHand_;
};

}  // namespace tindlewick
