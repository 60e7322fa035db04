#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rulebook/cards/Card.h"

namespace tindlewick {

/// One hand, sorted and counted once, so that each rule is a short question to it. Every view is a fixed array.
/// A "natural" card is one that is not wild; a wild card is `kWildIndex` in every view and has no value.
class PreparedHand {
 public:
  PreparedHand() = default;

  /// Throws std::invalid_argument for an index that belongs to no card.
  explicit PreparedHand(const HandIndexes& hand);

  int wildCards() const { return wildCards_; }

  /// The card indexes in the order they were given, and in ascending order.
  const HandIndexes& handRaw() const { return handRaw_; }
  const HandIndexes& orderedHand() const { return orderedHand_; }

  /// The values (Two 0 to Ace 12) in ascending order.
  const HandIndexes& modHand() const { return modHand_; }

  /// The natural cards in ascending order of index: their indexes, and their values.
  std::span<const int> orderedHandNoDeuces() const { return std::span(orderedHand_).first(Naturals()); }
  std::span<const int> modHandNoDeuces() const { return std::span(valuesByIndex_).first(Naturals()); }

  /// Counts natural cards only.
  int GetNumberOfCardsByValue(Card::Value value) const { return counts_[static_cast<int>(value)]; }

  /// The hand holds exactly `count` natural cards of this value, or of one value from `first` to `last`.
  bool Has(int count, Card::Value value) const { return GetNumberOfCardsByValue(value) == count; }
  bool Has(int count, Card::Value first, Card::Value last) const;

  /// With its wild cards the hand makes at least `count` of this value, or of one value from `first` to `last`.
  bool Makes(int count, Card::Value value) const { return GetNumberOfCardsByValue(value) + wildCards_ >= count; }
  bool Makes(int count, Card::Value first, Card::Value last) const;
  bool MakesOfAKind(int count) const { return mostOfOneValue_ + wildCards_ >= count; }

  /// Two wild cards count as a pair here, but one wild card pairs with nothing.
  bool IsTwoPair() const;
  bool IsFullHouse() const;

  /// Ace, Two, Three, Four, Five.
  bool IsLowAceStraight() const;
  bool IsStraight() const;

  /// Never with four or five wild cards.
  bool IsFlush() const;
  bool IsRoyalFlush() const;

  /// A natural royal flush that lies Ten to Ace from the left.
  bool IsSequentialRoyalFlush() const;

  /// The Jack of Spades or of Clubs.
  bool ContainsBlackJack() const;

 private:
  int Naturals() const { return kHandSize - wildCards_; }
  bool NaturalsShareSuit() const;
  bool SameValue(int first, int last) const { return modHand_[first] == modHand_[last]; }

  HandIndexes handRaw_{};
  HandIndexes orderedHand_{};
  HandIndexes valuesByIndex_{};
  HandIndexes modHand_{};
  std::array<std::uint8_t, kValuesPerSuit> counts_{};
  int mostOfOneValue_ = 0;
  int wildCards_ = 0;
};

/// The hand's card indexes. Throws std::invalid_argument when a place holds no card.
HandIndexes SortOutWildCards(const Hand& hand);

}  // namespace tindlewick
