/*
 * Sorts and counts five card indexes in the constructor; the rule methods then only read the
 * results. Wild cards sort behind the natural ones, so the first `Naturals()` places of the sorted
 * views hold the natural cards, and the tests by position lean on that. The rules overlap: four of
 * a kind also passes as two pair, so a caller who wants the best hand has to ask for that one
 * first.
 */
#include "rulebook/rules/PreparedHand.h"

#include <algorithm>
#include <stdexcept>

namespace tindlewick {
namespace {

using enum Card::Value;

constexpr int kJackOfSpades = Card{Card::Suit::Spade, Jack}.ToIndex();
constexpr int kJackOfClubs = Card{Card::Suit::Club, Jack}.ToIndex();

/// A sorting network: it has no branch to mispredict, which matters to the trainers' 32,000 random hands.
HandIndexes Sorted(const HandIndexes& hand) {
  const auto order = [](int& low, int& high) {
    const int lower = low < high ? low : high;
    high = low < high ? high : low;
    low = lower;
  };
  auto [a, b, c, d, e] = hand;
  order(a, d), order(b, e);
  order(a, c), order(b, d);
  order(a, b), order(c, e);
  order(b, c), order(d, e);
  order(c, d);
  return {a, b, c, d, e};
}

}  // namespace

PreparedHand::PreparedHand(const HandIndexes& hand) : handRaw_(hand), orderedHand_(Sorted(hand)) {
  for (int i = 0; i < kHandSize; ++i) {
    const int index = orderedHand_[i];
    // Tested ahead of the range check, which a wild card would fail. It stays out of `counts_`,
    // whose places stand for values.
    if (index == kWildIndex) {
      valuesByIndex_[i] = kWildIndex;
      ++wildCards_;
      continue;
    }
    if (index < 0 || index >= kNaturalCards)
      throw std::invalid_argument("no card has the index " + std::to_string(index));
    const int value = index % kValuesPerSuit;
    valuesByIndex_[i] = value;
    mostOfOneValue_ = std::max<int>(mostOfOneValue_, ++counts_[value]);
  }
  // Ascending indexes go suit by suit, so the values need a sort of their own: indexes 12 and 13
  // give values 12 and 0.
  modHand_ = Sorted(valuesByIndex_);
}

bool PreparedHand::Has(int count, Card::Value first, Card::Value last) const {
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    if (counts_[value] == count) return true;
  }
  return false;
}

bool PreparedHand::Makes(int count, Card::Value first, Card::Value last) const {
  if (!MakesOfAKind(count)) return false;
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    if (counts_[value] + wildCards_ >= count) return true;
  }
  return false;
}

bool PreparedHand::IsTwoPair() const {
  return (SameValue(0, 1) && (SameValue(2, 3) || SameValue(3, 4))) || (SameValue(1, 2) && SameValue(3, 4));
}

bool PreparedHand::IsFullHouse() const {
  if (wildCards_ == 0) return (SameValue(0, 2) && SameValue(3, 4)) || (SameValue(0, 1) && SameValue(2, 4));
  if (wildCards_ == 1) return SameValue(0, 1) && SameValue(2, 3);
  // A pair, an odd card and two wild cards already make four of a kind, so two to four wild cards
  // answer no.
  return wildCards_ == kHandSize;
}

bool PreparedHand::IsLowAceStraight() const {
  // A value held twice fails `Has(1, ...)` and leaves the sum short. Ace, Three, Five and two wild
  // cards give 3 == 3.
  return Has(1, Ace) + Has(1, Two) + Has(1, Three) + Has(1, Four) + Has(1, Five) == Naturals();
}

bool PreparedHand::IsStraight() const {
  if (Naturals() <= 1) return true;
  if (mostOfOneValue_ > 1) return false;
  // The values all differ here, so the wild cards fill the gaps of a spread under five: Three,
  // Five, Seven are 1, 3, 5, and 5 - 1 = 4. Ace is 12, hence the separate test for it as the low
  // card.
  return modHand_[Naturals() - 1] - modHand_[0] < kHandSize || IsLowAceStraight();
}

bool PreparedHand::IsFlush() const { return Naturals() > 1 && NaturalsShareSuit(); }

bool PreparedHand::IsRoyalFlush() const {
  if (Naturals() == 0) return true;
  // Without wild cards, five different values from Ten up can only be Ten to Ace.
  return NaturalsShareSuit() && modHand_[0] >= static_cast<int>(Ten) && (wildCards_ > 0 || mostOfOneValue_ == 1);
}

bool PreparedHand::IsSequentialRoyalFlush() const {
  return wildCards_ == 0 && IsRoyalFlush() && handRaw_ == orderedHand_;
}

bool PreparedHand::ContainsBlackJack() const {
  return std::ranges::any_of(handRaw_, [](int index) { return index == kJackOfSpades || index == kJackOfClubs; });
}

bool PreparedHand::NaturalsShareSuit() const {
  // The hand is sorted suit by suit, so cards between two of one suit share it too. Needs at least
  // one natural card, or the second place would be -1; both callers rule that out first.
  return orderedHand_[0] / kValuesPerSuit == orderedHand_[Naturals() - 1] / kValuesPerSuit;
}

HandIndexes SortOutWildCards(const Hand& hand) {
  HandIndexes indexes;
  for (int i = 0; i < kHandSize; ++i) {
    if (hand[i].value == Nothing) throw std::invalid_argument("a hand with an empty place cannot be classified");
    indexes[i] = hand[i].ToIndex();
  }
  return indexes;
}

}  // namespace tindlewick
