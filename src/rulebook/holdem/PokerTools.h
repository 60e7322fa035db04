#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "rulebook/holdem/PukerExtent.h"

namespace tindlewick::ClientServerCodes {

/// Up to `RoyalFlush`, a larger code is a better hand. The others are labels for hands made with wild cards: 20 plus
/// the code of the hand that they complete.
enum class HandType : std::uint8_t {
  HighCard = 0,
  OnePair = 1,
  TwoPairs = 2,
  ThreeOfAKind = 3,
  Straight = 4,
  Flush = 5,
  FullHouse = 6,
  FourOfAKind = 7,
  StraightFlush = 8,
  RoyalFlush = 9,
  FiveOfAKind = 10,
  WildOnePair = 21,
  WildThreeOfAKind = 23,
  WildStraight = 24,
  WildFlush = 25,
  WildFullHouse = 26,
  WildFourOfAKind = 27,
  WildStraightFlush = 28,
  WildRoyalFlush = 29,
};

inline constexpr int kCombineSize = 5;

/// A comparison gives 1 when its first hand is better, -1 when the second is, 0 for a tie, or this.
inline constexpr int kDifferentLengths = -2;

/// Typing and comparing hands of up to five cards. A list called `sorted` ascends by byte value; "TingYong" is a wild
/// card.
namespace PokerTools {

/// The sets to pass as `wilds`.
inline const Pukers jokerPukers{152};
inline const Pukers wildPukers{161, 162, 163, 164};
inline const Pukers wildAndJokerPukes{161, 162, 163, 164, 152};

/// The 52 cards, ascending.
Pukers CreatePokersList();
inline Pukers CreatePokerArray() { return CreatePokersList(); }

/// The four cards of this card's rank.
Pukers GetEquelPokers(Puker card);

/// A copy with the Aces at rank 14, and one with them back at rank 1.
Pukers ReplaceAce(Pukers cards);
Pukers ReplaceAceBack(Pukers cards);

/// The cards of this card's rank, and those of its suit.
Pukers GetSamePokers(Pukers cards, Puker card);
Pukers GetSameTypePokers(Pukers cards, Puker card);

/// The last card that is not among `excepts`, or -1.
int GetMaxPoker(const Pukers& cards, const Pukers& excepts = {});

/// The groups of two or more cards of one rank, read from the end. With `isRemove` they leave the list.
std::vector<Pukers> GetAllSamePukers(Pukers& sorted, bool isRemove);

/// The first of the largest of those groups; empty when there is none.
Pukers GetMaxSameCountPokers(Pukers sorted);

/// The first card of each group, in ascending order.
Pukers GetHaveSamePukers(Pukers sorted);

struct SameRun {
  /// One less than the run's length: 1 for a pair, 0 when no rank repeats.
  int count = 0;
  Puker lastCard = 0;
};

/// The longest run of one rank; of equal runs the earliest.
SameRun GetMaxSameCount(const Pukers& sorted);

/// An exchange sort: swaps each card with every later one for which `swapTest(earlier, later)` holds.
template <class SwapTest>
void SortPukers(Pukers& cards, SwapTest swapTest) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      if (swapTest(cards[i], cards[j])) std::swap(cards[i], cards[j]);
    }
  }
}

/// Ascending; the second form moves the wild cards to the end.
void SortPukersNoTingYong(Pukers& cards);
void SortHaveTingYongPukers(Pukers& cards, const Pukers& wilds);

int GetTingYongCount(const Pukers& cards, const Pukers& wilds);

/// A copy without the last `count` cards.
Pukers GetNoTingYongPukers(Pukers sorted, int count);

/// True also for one card or none.
bool IsFlush(const Pukers& cards);

/// The top card, when these are five cards that make a straight.
std::optional<Puker> IsStraight(const Pukers& sorted);

/// Whether wild cards can complete these unpaired cards to a straight of `length` cards.
bool IsStraight(const Pukers& sorted, int length);

HandType GetTypeTimes(Pukers cards);

/// When the hand holds a wild card, this leaves it sorted with the wild cards at the end.
HandType GetTypeTimes(Pukers& cards, const Pukers& wilds);

/// Raises a type to the least that this many wild cards always make.
HandType GetNowTimeByTingYongCount(HandType type, int wildCount);

/// The ranks from the most to the least significant: groups before single cards, then higher before lower. An Ace is
/// 14, except in the five-high straight.
std::vector<int> RanksInHandOrder(const Pukers& cards, HandType type);

int ComparePukers(const Pukers& a, const Pukers& b);

/// Compares two hands of one type.
int CompareTimeSame(const Pukers& a, const Pukers& b, HandType type);

/// Compares the ranks, Aces high, from the last place to the first.
int LinerCompare(const Pukers& a, const Pukers& b, bool needSort);

/// Compares two straights: a flush beats a plain one, then the top card decides.
int CompareStraight(const Pukers& a, const Pukers& b);

}  // namespace PokerTools
}  // namespace tindlewick::ClientServerCodes
