/*
 * Chooses the best five cards from a player's hand and the public ones, and compares two players
 * by them. `GetMaxCombine` recodes the Aces to rank 14 for the search and back to 1 afterwards.
 * The search sorts the cards ascending, which the straight finder, `Groups` and the kickers rely
 * on, and returns the strongest type that fits. `ComparePokers` lets the type decide first and the
 * ranks only between equal types.
 */
#include "rulebook/holdem/PokerCalculate.h"

#include <algorithm>

namespace tindlewick::ClientServerCodes::PokerCalculate {
namespace {

using namespace PukerExtent;
using enum HandType;

constexpr int kPublicCardsAtTurn = 4;
constexpr int kTypeShift = 40;
constexpr int kBitsPerRank = 8;
constexpr int kRanksPerValue = 8;

void Append(Pukers& target, const Pukers& more) { target.insert(target.end(), more.begin(), more.end()); }

bool StartsWithGroupOf(const Groups& split, std::size_t size) {
  return !split.groups.empty() && split.groups.front().size() == size;
}

/// The first `groupCount` groups, filled up to five cards with the highest of all the others.
Pukers WithKickers(const Groups& split, std::size_t groupCount) {
  Pukers combination;
  Pukers others = split.singles;
  // Groups beyond the count can still supply kickers: for K K Q Q J J 9 with two groups wanted,
  // the fifth card is a Jack, not the 9.
  for (std::size_t i = 0; i < split.groups.size(); ++i) Append(i < groupCount ? combination : others, split.groups[i]);
  std::ranges::sort(others);
  AddSameLostPokerToTarget(combination, others, kCombineSize - static_cast<int>(combination.size()));
  return combination;
}

}  // namespace

Combine GetMaxCombine(const Pukers& hand, const Pukers& publicCards) {
  Pukers cards = hand;
  Append(cards, publicCards);
  if (publicCards.size() < kPublicCardsAtTurn) return {cards, PokerTools::GetTypeTimes(cards)};

  const Combine best = GetMaxCombineForManyPokers(PokerTools::ReplaceAce(cards));
  return {PokerTools::ReplaceAceBack(best.cards), best.type};
}

int ComparePokers(const Pukers& handA, const Pukers& handB, const Pukers& publicCards) {
  const Combine a = GetMaxCombine(handA, publicCards);
  const Combine b = GetMaxCombine(handB, publicCards);
  if (a.type != b.type) return a.type > b.type ? 1 : -1;
  return PokerTools::CompareTimeSame(a.cards, b.cards, a.type);
}

std::int64_t GetMaxCombineValue(const Pukers& combination, HandType type) {
  std::int64_t value = static_cast<std::int64_t>(type) << kTypeShift;
  std::size_t following = combination.size();
  for (const std::int64_t rank : PokerTools::RanksInHandOrder(combination, type)) {
    // For five cards the shifts run 32, 24, 16, 8, 0, so the rank that matters most stands
    // highest, and no rank, at most 14, spills out of its byte.
    value |= rank << kBitsPerRank * (--following % kRanksPerValue);
  }
  return value;
}

Combine GetMaxCombineForManyPokers(Pukers cards) {
  std::ranges::sort(cards);
  const FoundStraight straight = IsStraight(cards);
  // A straight with a low Ace ends at 5, so only ten to Ace has the high Ace last.
  if (straight.isFlush)
    return {straight.cards, GetPukerIndex(straight.cards.back()) == kHighAce ? RoyalFlush : StraightFlush};

  const Groups split(cards);
  if (const auto found = IsFourCard(split)) return {*found, FourOfAKind};
  if (const auto found = IsFullhouse(split)) return {*found, FullHouse};
  if (const auto found = IsFlush(cards)) return {*found, Flush};
  if (!straight.cards.empty()) return {straight.cards, Straight};
  if (const auto found = IsThreeCard(split)) return {*found, ThreeOfAKind};
  return IsTwoPairs(split);
}

FoundStraight IsStraight(const Pukers& sorted) {
  FoundStraight high = GetMaxStraightPokers(sorted);
  if (high.isFlush || sorted.empty()) return high;
  // The Ace can only be low beside a Two, and with Aces at 14 that Two is the first card.
  if (GetPukerIndex(sorted.front()) != 2 || GetPukerIndex(sorted.back()) != kHighAce) return high;

  Pukers acesLow = PokerTools::ReplaceAceBack(sorted);
  std::ranges::sort(acesLow);
  FoundStraight low = GetMaxStraightPokers(acesLow);
  // The low reading wins only by a flush or when the high one found nothing. With A 2 3 4 5 of
  // Spades and a 6 of Hearts, the high reading gives a plain 2 to 6 and the low one the straight
  // flush.
  return low.isFlush || high.cards.empty() ? low : high;
}

FoundStraight GetMaxStraightPokers(const Pukers& sorted) {
  const SuitCount longest = GetMaxSameTypePokerCount(sorted);
  Pukers distinct;
  std::ranges::unique_copy(sorted, std::back_inserter(distinct), {}, GetPukerIndex);

  FoundStraight best;
  for (auto first = distinct.begin(); distinct.end() - first >= kCombineSize; ++first) {
    Pukers candidate(first, first + kCombineSize);
    // Five different ascending ranks are consecutive exactly when the last is 4 above the first.
    if (GetPukerIndex(candidate.back()) - GetPukerIndex(candidate.front()) != kCombineSize - 1) continue;
    const bool isFlush = longest.count >= kCombineSize && CheckIsFlushAndReplace(candidate, sorted, longest.suit);
    // Later windows are higher and replace earlier ones, but a plain straight never replaces a
    // straight flush.
    if (isFlush || !best.isFlush) best = {std::move(candidate), isFlush};
  }
  return best;
}

std::array<Pukers, kSuits> GetFlushs(const Pukers& cards) {
  std::array<Pukers, kSuits> suits;
  for (const Puker card : cards) suits.at(GetPukerType(card) - 1).push_back(card);
  return suits;
}

SuitCount GetMaxSameTypePokerCount(const Pukers& cards) {
  SuitCount most;
  for (int suit = 1; suit <= kSuits; ++suit) {
    const int count = static_cast<int>(std::ranges::count(cards, suit, GetPukerType));
    if (count > most.count) most = {suit, count};
  }
  return most;
}

bool CheckIsFlushAndReplace(Pukers& straight, const Pukers& cards, int suit) {
  for (Puker& card : straight) {
    const Puker suited = MakePuker(GetPukerIndex(card), suit);
    if (std::ranges::find(cards, suited) != cards.end()) card = suited;
  }
  return PokerTools::IsFlush(straight);
}

Puker GetAddPokerFormSamePoker(const Pukers& cards, Puker next, int suit) {
  if (cards.empty()) return next;
  const auto suited = std::ranges::find(cards, suit, GetPukerType);
  return suited == cards.end() ? cards.front() : *suited;
}

void AddSameLostPokerToTarget(Pukers& target, const Pukers& source, int count) {
  for (auto card = source.rbegin(); card != source.rend() && count > 0; ++card, --count) target.push_back(*card);
}

// `groups` is declared first and so initialized first: its call strips the grouped cards from
// `sorted`, and only then do the leftovers move into `singles`. Swapping the two members would
// break that.
Groups::Groups(Pukers sorted) : groups(PokerTools::GetAllSamePukers(sorted, true)), singles(std::move(sorted)) {
  // Stability keeps groups of equal size in the order they arrive, highest rank first.
  std::ranges::stable_sort(groups, std::greater(), &Pukers::size);
}

std::optional<Pukers> IsFourCard(const Groups& split) {
  if (!StartsWithGroupOf(split, 4)) return std::nullopt;
  return WithKickers(split, 1);
}

std::optional<Pukers> IsFullhouse(const Groups& split) {
  if (!StartsWithGroupOf(split, 3) || split.groups.size() < 2) return std::nullopt;
  Pukers combination = split.groups[0];
  // The second group may be a triple too, so only two of its cards are taken: K K K Q Q Q gives K
  // K K Q Q.
  Append(combination, {split.groups[1][0], split.groups[1][1]});
  return combination;
}

std::optional<Pukers> IsFlush(const Pukers& sorted) {
  const Pukers longest = std::ranges::max(GetFlushs(sorted), {}, &Pukers::size);
  if (longest.size() < kCombineSize) return std::nullopt;
  return Pukers(longest.rbegin(), longest.rbegin() + kCombineSize);
}

std::optional<Pukers> IsThreeCard(const Groups& split) {
  if (!StartsWithGroupOf(split, 3)) return std::nullopt;
  return WithKickers(split, 1);
}

Combine IsTwoPairs(const Groups& split) {
  constexpr std::array kTypeByPairs{HighCard, OnePair, TwoPairs};
  const std::size_t pairs = std::min(split.groups.size(), kTypeByPairs.size() - 1);
  return {WithKickers(split, pairs), kTypeByPairs[pairs]};
}

}  // namespace tindlewick::ClientServerCodes::PokerCalculate
