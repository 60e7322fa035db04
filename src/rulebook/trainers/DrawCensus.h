#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

#include "rulebook/paytables/Paytable.h"

namespace tindlewick {

/// How one machine's five-card hands fall into its paytable rows, counted for every set of up to two of its cards
/// over the hands that contain that set. From these counts `HoldOdds` finds the exact odds of all 32 holds of a deal
/// with some twelve thousand hands classified, where counting the draws themselves would classify 2.6 million.
///
/// Taking the census classifies every hand once, about a fifth of a second on four threads, so it is done by workers
/// when a table with the trainer on opens, and kept for the last few machines. A census never changes, so any thread
/// may read it.
class DrawCensus {
 public:
  /// A card of the machine's deck: its place in the deck sorted by card index, so that ascending ids are ascending
  /// card indexes, wild cards last.
  using CardId = int;
  using Hand = std::array<CardId, kHandSize>;
  static constexpr CardId kNoCard = -1;
  static constexpr int kLargestCountedSet = 2;

  /// A hand whose row depends on where its cards lie (see `CardCombination::readsOrder`): `row` when they lie in
  /// ascending order from the left, as the census counts it, and `otherRow` in every other order.
  struct OrderedHand {
    Hand cards{};
    int row = 0;
    int otherRow = 0;
  };

  /// Classifies every hand of the paytable's deck. Throws std::invalid_argument for a deck of fewer than five cards.
  explicit DrawCensus(std::shared_ptr<const Paytable> paytable);

  /// Starts taking this machine's census on a worker, unless it is taken or being taken; one that could not be taken
  /// is tried again. Never waits.
  static void Prepare(const std::shared_ptr<const Paytable>& paytable);
  /// The census once it is taken, else null. Never waits; rethrows what stopped it from being taken ahead, until it is
  /// asked for again.
  static std::shared_ptr<const DrawCensus> Find(const std::shared_ptr<const Paytable>& paytable);
  /// The census, waiting for it while another thread takes it, or taking it here when none has started.
  static std::shared_ptr<const DrawCensus> Get(const std::shared_ptr<const Paytable>& paytable);

  const std::shared_ptr<const Paytable>& paytable() const { return paytable_; }
  int Cards() const { return static_cast<int>(indexes_.size()); }
  /// The paytable's rows, and one more for a hand that makes none of them.
  int Rows() const { return rows_; }
  int NoRow() const { return rows_ - 1; }
  int PayOf(int row, int bet) const;

  /// `kNoCard` for a card that is not in the machine's deck.
  CardId IdOf(const Card& card) const;
  int IndexOf(CardId id) const { return indexes_[id]; }

  /// The row of the hand whose cards lie in ascending order. `cards` must be ascending.
  int RowOf(const Hand& cards) const;

  /// For a set of at most `kLargestCountedSet` ascending ids: how many hands hold it, row by row.
  std::span<const std::uint32_t> CountsOf(std::span<const CardId> set) const;

  const std::vector<OrderedHand>& orderedHands() const { return orderedHands_; }

  /// The memory that the counts take.
  std::size_t Bytes() const { return counts_.size() * sizeof(std::uint32_t); }

 private:
  /// Taking a census keeps this many cores busy for a moment, so that a table that has just opened soon has it.
  static constexpr int kWorkers = 4;

  /// What one worker has counted.
  struct Tally {
    std::vector<std::uint32_t> counts;
    std::vector<OrderedHand> orderedHands;
    std::exception_ptr failure;
  };

  int SetNumber(std::span<const CardId> set) const;
  void CountFrom(int first, Tally& tally) const;
  void Count(const Hand& cards, Tally& tally) const;

  std::shared_ptr<const Paytable> paytable_;
  std::vector<Card> cards_;
  std::vector<int> indexes_;
  int rows_ = 0;
  std::vector<std::uint32_t> counts_;
  std::vector<OrderedHand> orderedHands_;
};

}  // namespace tindlewick
