#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "rulebook/cards/Card.h"
#include "rulebook/paytables/Paytable.h"
#include "rulebook/rules/PreparedHand.h"

namespace tindlewick {

/// Finds the first row of the current paytable that a hand makes: a front over `Paytable::FindRow` that keeps the
/// paytable that was set last and the hand that was classified last. The tables share it, so every call takes its
/// lock. A scene trainer run sets its paytable here at its start, as the tables do before they classify, but its own
/// counting goes through `Paytable::FindRow` on the paytable it keeps, never through the detector. Classifying
/// allocates nothing; without a paytable it throws std::logic_error.
class HandDetector {
 public:
  /// The answer when no row matches.
  static const CardCombination CardCombinationNone;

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
