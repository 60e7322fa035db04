#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rulebook/holdem/PokerTools.h"

/// Finds a hold'em player's best five cards. It knows no wild cards.
namespace tindlewick::ClientServerCodes::PokerCalculate {

struct Combine {
  Pukers cards;
  HandType type = HandType::HighCard;
};

/// Before the turn there is nothing to choose: the result is the hand followed by the public cards.
Combine GetMaxCombine(const Pukers& hand, const Pukers& publicCards);

/// 1 when A's best combination is better, -1 when B's is, 0 for a tie; `kDifferentLengths` cannot be compared.
int ComparePokers(const Pukers& handA, const Pukers& handB, const Pukers& publicCards);

/// A number that sorts as the combinations do: the type from bit 40, below it a byte for each rank in hand order.
std::int64_t GetMaxCombineValue(const Pukers& combination, HandType type);

// The steps of the search. They take the Aces at rank 14.

/// The best five of five or more cards.
Combine GetMaxCombineForManyPokers(Pukers cards);

struct FoundStraight {
  /// Ascending, with a low Ace at rank 1; empty when there is no straight.
  Pukers cards;
  bool isFlush = false;
};

/// The highest straight flush, or else the highest straight. Only `IsStraight` also tries the Ace as the lowest card.
FoundStraight IsStraight(const Pukers& sorted);
FoundStraight GetMaxStraightPokers(const Pukers& sorted);

/// The cards of each suit, at index suit - 1.
std::array<Pukers, kSuits> GetFlushs(const Pukers& cards);

struct SuitCount {
  int suit = 0;
  int count = 0;
};

/// The first of the suits with the most cards.
SuitCount GetMaxSameTypePokerCount(const Pukers& cards);

/// Exchanges each card of the straight for its rank in this suit, where `cards` has it. True when that makes a flush.
bool CheckIsFlushAndReplace(Pukers& straight, const Pukers& cards, int suit);

/// The first card of this suit, or else the first card; `next` when there are no cards.
Puker GetAddPokerFormSamePoker(const Pukers& cards, Puker next, int suit);

/// Appends up to `count` cards from the end of `source`, the last first.
void AddSameLostPokerToTarget(Pukers& target, const Pukers& source, int count);

/// Cards split by rank.
struct Groups {
  explicit Groups(Pukers sorted);

  /// Two or more cards of one rank each: the larger first, then the higher.
  std::vector<Pukers> groups;
  /// The other cards, ascending.
  Pukers singles;
};

std::optional<Pukers> IsFourCard(const Groups& split);
std::optional<Pukers> IsFullhouse(const Groups& split);
std::optional<Pukers> IsFlush(const Pukers& sorted);
std::optional<Pukers> IsThreeCard(const Groups& split);

/// Two pairs, one pair or high card, for cards that make nothing better.
Combine IsTwoPairs(const Groups& split);

}  // namespace tindlewick::ClientServerCodes::PokerCalculate
