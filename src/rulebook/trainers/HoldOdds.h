#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "rulebook/trainers/DrawCensus.h"
#include "rulebook/trainers/HoldPattern.h"

namespace tindlewick {

/// What a hold is worth: the pay of every ordered draw to it, summed, and the number of those draws. Values compare
/// exactly, as the fractions they are.
struct HoldValue {
  std::int64_t pay = 0;
  std::int64_t draws = 1;

  double Mean() const { return static_cast<double>(pay) / static_cast<double>(draws); }

  /// What `count` draws are expected to pay, to the nearest credit.
  std::int64_t TotalOf(int count) const;

  friend std::strong_ordering operator<=>(const HoldValue& a, const HoldValue& b);
  friend bool operator==(const HoldValue& a, const HoldValue& b) { return std::is_eq(a <=> b); }
};

/// The exact value of every hold of one dealt hand: the mean pay over every draw that the cards still in the deck
/// allow, at the bet's pay column, each drawn card landing in a discarded place as the tables deal them.
class HoldOdds {
 public:
  /// `deck` is what can still be drawn. When it is the rest of the census's deck, as a table deals, the odds come
  /// from the census in about a millisecond; for any other deck every draw is counted, which takes a few hundred
  /// milliseconds for a full one.
  HoldOdds(std::shared_ptr<const DrawCensus> census, const Hand& hand, std::span<const Card> deck, int bet);

  /// Throws std::length_error when the deck has fewer cards than the hold draws.
  HoldValue ValueOf(const HoldPattern& hold) const;

 private:
  using RowCounts = std::vector<std::int64_t>;

  bool IsRestOfDeck(const Hand& hand, std::span<const Card> deck);
  void CountFromCensus();
  /// Adds the row of every hand that holds `set` and further cards from `from` on.
  void CountHandsHolding(std::vector<DrawCensus::CardId>& set, DrawCensus::CardId from, RowCounts& counts) const;
  HoldValue FromCensus(int mask) const;
  HoldValue ByCountingEveryDraw(int mask) const;
  /// The pay of one draw, summed over the orders in which its cards can land in the `drawn` open places.
  std::int64_t PayOfAllOrders(const HandIndexes& byPlace, int mask, int drawn) const;

  std::shared_ptr<const DrawCensus> census_;
  int bet_;
  HandIndexes hand_{};
  std::vector<int> deck_;
  /// Set when the deck is the rest of the census's: the dealt cards' ids, and for each set of places the hands whose
  /// cards from the deal are exactly those, row by row.
  bool fromCensus_ = false;
  DrawCensus::Hand dealt_{};
  std::array<RowCounts, kHoldPatterns> exactly_;
};

}  // namespace tindlewick
