/*
 * Names the type of a set of cards, with or without wild ones, and orders cards of equal type.
 * `GetTypeTimes` sorts, then asks `GetMaxSameCount` for the longest run of one rank: a run leads
 * to pairs and larger groups, no run to straights and flushes. Wild cards are sorted to the back
 * and cut off, the natural cards are judged, and the number of wilds then raises the result. Aces
 * arrive at rank 1 and are recoded to 14 where they count as high.
 */
#include "rulebook/holdem/PokerTools.h"

#include <algorithm>

namespace tindlewick::ClientServerCodes::PokerTools {
namespace {

using namespace PukerExtent;
using enum HandType;

constexpr int kTen = 10;
constexpr int kKing = 13;
constexpr int kWildTypeOffset = 20;

template <class T>
int Compare(const T& a, const T& b) {
  return (a > b) - (a < b);
}

bool Contains(const Pukers& cards, Puker card) { return std::ranges::find(cards, card) != cards.end(); }

Pukers Recoded(Pukers cards, int fromRank, int toRank) {
  for (Puker& card : cards) {
    if (GetPukerIndex(card) == fromRank) card = MakePuker(toRank, GetPukerType(card));
  }
  return cards;
}

bool AreTenOrAbove(const Pukers& cards) {
  // An empty list passes, so five wild cards count as a wild royal flush.
  return std::ranges::all_of(ReplaceAce(cards), [](Puker card) { return GetPukerIndex(card) >= kTen; });
}

bool IsTwopairs(Pukers sorted, Puker pairCard) {
  RemoveAtPuker(sorted, pairCard);
  return GetMaxSameCount(sorted).count != 0;
}

bool IsFullhouse(const Pukers& sorted, Puker tripleCard) {
  return sorted.size() == kCombineSize && IsTwopairs(sorted, tripleCard);
}

HandType CheckHaveSameCount(const Pukers& sorted, SameRun run) {
  // `run.count` counts equal neighbours, one less than the cards in the group: 1 is a pair, 3 is
  // four of a kind.
  switch (run.count) {
    case 1: return IsTwopairs(sorted, run.lastCard) ? TwoPairs : OnePair;
    case 2: return IsFullhouse(sorted, run.lastCard) ? FullHouse : ThreeOfAKind;
    case 3: return FourOfAKind;
    default: return HighCard;
  }
}

HandType CheckNoSameCount(const Pukers& sorted) {
  if (sorted.size() < kCombineSize) return HighCard;
  const std::optional<Puker> top = IsStraight(sorted);
  if (!IsFlush(sorted)) return top ? Straight : HighCard;
  if (!top) return Flush;
  // `IsStraight` hands back the Ace at rank 1 only for ten to Ace; for A 2 3 4 5 it returns the 5.
  return GetPukerIndex(*top) == kLowAce ? RoyalFlush : StraightFlush;
}

/// Four or five wild cards.
HandType GetNowTimeByMangyTiongCount(const Pukers& naturals) {
  return AreTenOrAbove(naturals) ? WildRoyalFlush : FiveOfAKind;
}

HandType GetHaveSameCountTimes(const Pukers& naturals, SameRun run, int wildCount) {
  // Each wild adds one to the run. 5 5 9 9 with one wild gives 1 + 1 = 2, and the second pair
  // makes it a full house; 5 5 9 with two wilds gives 3.
  switch (run.count + wildCount) {
    case 2: return IsTwopairs(naturals, run.lastCard) ? WildFullHouse : WildThreeOfAKind;
    case 3: return WildFourOfAKind;
    case 4: return FiveOfAKind;
    default: return HighCard;
  }
}

HandType GetNoHaveSameCountTimes(const Pukers& naturals) {
  // The natural ranks all differ here, so wild cards can fill the gaps if the ranks fit within
  // five.
  const bool straight = IsStraight(naturals, kCombineSize);
  if (!IsFlush(naturals)) return straight ? WildStraight : HighCard;
  if (!straight) return WildFlush;
  return AreTenOrAbove(naturals) ? WildRoyalFlush : WildStraightFlush;
}

HandType TingYongGetTypeTimes(const Pukers& naturals, int wildCount) {
  // This has to come before the run check: a lone natural card has no run and would be judged as a
  // straight and a flush.
  if (wildCount >= 4) return GetNowTimeByMangyTiongCount(naturals);
  const SameRun run = GetMaxSameCount(naturals);
  const HandType type =
      run.count > 0 ? GetHaveSameCountTimes(naturals, run, wildCount) : GetNoHaveSameCountTimes(naturals);
  return GetNowTimeByTingYongCount(type, wildCount);
}

}  // namespace

Pukers CreatePokersList() {
  Pukers cards;
  for (int rank = kLowAce; rank <= kKing; ++rank) {
    for (int suit = 1; suit <= kSuits; ++suit) cards.push_back(MakePuker(rank, suit));
  }
  return cards;
}

Pukers GetEquelPokers(Puker card) {
  const int rank = GetPukerIndex(card);
  return {MakePuker(rank, 1), MakePuker(rank, 2), MakePuker(rank, 3), MakePuker(rank, 4)};
}

Pukers ReplaceAce(Pukers cards) { return Recoded(std::move(cards), kLowAce, kHighAce); }

Pukers ReplaceAceBack(Pukers cards) { return Recoded(std::move(cards), kHighAce, kLowAce); }

Pukers GetSamePokers(Pukers cards, Puker card) {
  std::erase_if(cards, [card](Puker other) { return !IsPukerEquel(card, other); });
  return cards;
}

Pukers GetSameTypePokers(Pukers cards, Puker card) {
  std::erase_if(cards, [card](Puker other) { return !IsPukerFlush(card, other); });
  return cards;
}

int GetMaxPoker(const Pukers& cards, const Pukers& excepts) {
  // Searching from the back finds the highest card only if `cards` ascends; -1 means that nothing
  // was left.
  const auto found = std::find_if(cards.rbegin(), cards.rend(), [&](Puker card) { return !Contains(excepts, card); });
  return found == cards.rend() ? -1 : *found;
}

// Walks from the back, so groups come highest rank first and each one descends. With `isRemove`
// the caller's list keeps just the single cards, ascending again.
std::vector<Pukers> GetAllSamePukers(Pukers& sorted, bool isRemove) {
  std::vector<Pukers> groups;
  Pukers singles;
  for (auto first = sorted.rbegin(); first != sorted.rend();) {
    const auto last = std::find_if(first, sorted.rend(), [&](Puker card) { return !IsPukerEquel(*first, card); });
    if (last - first > 1) {
      groups.emplace_back(first, last);
    } else {
      singles.push_back(*first);
    }
    first = last;
  }
  if (isRemove) sorted.assign(singles.rbegin(), singles.rend());
  return groups;
}

Pukers GetMaxSameCountPokers(Pukers sorted) {
  const std::vector<Pukers> groups = GetAllSamePukers(sorted, false);
  return groups.empty() ? Pukers() : *std::ranges::max_element(groups, {}, &Pukers::size);
}

Pukers GetHaveSamePukers(Pukers sorted) {
  Pukers firsts;
  for (const Pukers& group : GetAllSamePukers(sorted, false)) firsts.push_back(group.back());
  std::ranges::reverse(firsts);
  return firsts;
}

// Needs equal ranks side by side. A later run must be longer to win: 5 5 9 9 reports a 5, while 5
// 5 9 9 9 reports a count of 2 and a 9.
SameRun GetMaxSameCount(const Pukers& sorted) {
  SameRun longest;
  int count = 0;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    count = IsPukerEquel(sorted[i - 1], sorted[i]) ? count + 1 : 0;
    if (count > longest.count) longest = {count, sorted[i]};
  }
  return longest;
}

void SortPukersNoTingYong(Pukers& cards) { SortPukers(cards, std::greater()); }

void SortHaveTingYongPukers(Pukers& cards, const Pukers& wilds) {
  // True means that the pair must change places: wild cards go to the end, where
  // `GetNoTingYongPukers` cuts them off, and the rest ascends.
  SortPukers(cards, [&](Puker earlier, Puker later) {
    return Contains(wilds, earlier) || (!Contains(wilds, later) && later < earlier);
  });
}

int GetTingYongCount(const Pukers& cards, const Pukers& wilds) {
  return static_cast<int>(std::ranges::count_if(cards, [&](Puker card) { return Contains(wilds, card); }));
}

Pukers GetNoTingYongPukers(Pukers sorted, int count) {
  sorted.erase(sorted.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(sorted)), sorted.end());
  return sorted;
}

// An empty list counts as a flush, and `front` is not called then.
bool IsFlush(const Pukers& cards) {
  return std::ranges::all_of(cards, [&](Puker card) { return IsPukerFlush(card, cards.front()); });
}

std::optional<Puker> IsStraight(const Pukers& sorted) {
  if (sorted.size() < kCombineSize) return std::nullopt;
  const auto risesTo = [&](int i) { return GetPukerIndex(sorted[i]) == GetPukerIndex(sorted[i - 1]) + 1; };
  // The first step is checked separately, because an Ace at rank 1 breaks it in ten to Ace: 1 10
  // 11 12 13 rises only from the second card on.
  if (!risesTo(2) || !risesTo(3) || !risesTo(4)) return std::nullopt;
  if (risesTo(1)) return sorted[4];
  if (GetPukerIndex(sorted[4]) == kKing && GetPukerIndex(sorted[0]) == kLowAce) return sorted[0];
  return std::nullopt;
}

bool IsStraight(const Pukers& sorted, int length) {
  const auto fits = [length](const Pukers& cards) {
    const auto [lowest, highest] = std::ranges::minmax(cards);
    return GetPukerIndex(highest) - GetPukerIndex(lowest) < length;
  };
  // The Ace gets both readings: A Q K spreads 12 at rank 1 but only 2 at rank 14. Repeated ranks
  // would pass as well, so the caller has to exclude them.
  return sorted.empty() || fits(sorted) || fits(ReplaceAce(sorted));
}

HandType GetTypeTimes(Pukers cards) {
  SortPukersNoTingYong(cards);
  const SameRun run = GetMaxSameCount(cards);
  return run.count > 0 ? CheckHaveSameCount(cards, run) : CheckNoSameCount(cards);
}

// Reorders the caller's cards, wilds last, if there is a wild one; without any, the other overload
// sorts a copy.
HandType GetTypeTimes(Pukers& cards, const Pukers& wilds) {
  const int wildCount = GetTingYongCount(cards, wilds);
  if (wildCount == 0) return GetTypeTimes(cards);
  SortHaveTingYongPukers(cards, wilds);
  return TingYongGetTypeTimes(GetNoTingYongPukers(cards, wildCount), wildCount);
}

HandType GetNowTimeByTingYongCount(HandType type, int wildCount) {
  if (wildCount == 1 && type == HighCard) return WildOnePair;
  if (wildCount == 2 && type == HighCard) return WildThreeOfAKind;
  // Three wilds and one natural card already make four of a kind. The remainder puts wild and
  // plain types on one scale, and what ranks below a straight flush there is raised.
  if (wildCount == 3 && static_cast<int>(type) % kWildTypeOffset < static_cast<int>(StraightFlush))
    return WildFourOfAKind;
  return type;
}

std::vector<int> RanksInHandOrder(const Pukers& cards, HandType type) {
  Pukers ordered = ReplaceAce(cards);
  std::ranges::sort(ordered, std::greater());
  const bool straight = type == Straight || type == StraightFlush || type == RoyalFlush;
  if (!straight && type != HighCard && type != Flush) {
    // The counts need an unchanging copy, since the sort moves `ordered` while it runs. Larger
    // groups come first, then higher ranks: A K 9 9 4 becomes 9 9 A K 4.
    const Pukers all = ordered;
    std::ranges::stable_sort(ordered, std::greater(), [&](Puker card) { return PokerSameCount(all, card); });
  }
  std::vector<int> ranks = ToPukerIndex(ordered);
  // The Ace drops to the end as 1, so that A 2 3 4 5 loses to 2 3 4 5 6.
  if (straight && ranks == std::vector{kHighAce, 5, 4, 3, 2}) return {5, 4, 3, 2, kLowAce};
  return ranks;
}

int ComparePukers(const Pukers& a, const Pukers& b) {
  const HandType typeA = GetTypeTimes(a);
  const HandType typeB = GetTypeTimes(b);
  return typeA == typeB ? CompareTimeSame(a, b, typeA) : Compare(typeA, typeB);
}

int CompareTimeSame(const Pukers& a, const Pukers& b, HandType type) {
  if (a.size() != b.size()) return kDifferentLengths;
  return Compare(RanksInHandOrder(a, type), RanksInHandOrder(b, type));
}

int LinerCompare(const Pukers& a, const Pukers& b, bool needSort) {
  if (a.size() != b.size()) return kDifferentLengths;
  const auto lastFirst = [needSort](const Pukers& cards) {
    std::vector<int> ranks = ToPukerIndex(ReplaceAce(cards));
    // Without this sort the last card as given counts most, whatever its rank.
    if (needSort) std::ranges::sort(ranks);
    std::ranges::reverse(ranks);
    return ranks;
  };
  return Compare(lastFirst(a), lastFirst(b));
}

int CompareStraight(const Pukers& a, const Pukers& b) {
  if (IsFlush(a) != IsFlush(b)) return IsFlush(a) ? 1 : -1;
  return Compare(RanksInHandOrder(a, Straight), RanksInHandOrder(b, Straight));
}

}  // namespace tindlewick::ClientServerCodes::PokerTools
