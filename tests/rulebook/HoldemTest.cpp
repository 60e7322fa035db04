/*
 * Checks a poker hand search and its helpers against results worked out here by simpler means.
 * PlainValue turns five cards into one comparable number, BestOfAllChoices takes the largest over
 * the choices of five, and thousands of seeded deals hold the search to that number. The other
 * tests fix single results for wild cards, five-card comparisons and the order in which list
 * helpers return cards.
 */
#include <gmock/gmock.h>

#include "rulebook/cards/HandNotation.h"
#include "rulebook/holdem/PokerCalculate.h"
#include "support/PokerDeals.h"

namespace tindlewick::ClientServerCodes {
namespace {

using namespace PokerCalculate;
using namespace PokerTools;
using namespace PukerExtent;
using enum HandType;
using testing::ElementsAre;

// Keeps the order of the text and numbers each card as rank times ten plus suit: 7C becomes 74 and
// AS becomes 11.
Pukers Five(std::string_view text) {
  Pukers cards;
  for (const Card& card : ParseHand(text)) cards.push_back(static_cast<Puker>(card.ToNumber()));
  return cards;
}

/// The combination value of five cards, worked out without any of the code under test.
std::int64_t PlainValue(std::span<const Puker> cards) {
  // Indexed by rank, with the ace's numbers 11 to 14 moved to slot 14. A wild card such as 162
  // would index past the end, so only plain cards may come in.
  int counts[15] = {};
  bool flush = true;
  for (const Puker card : cards) {
    ++counts[card < 20 ? 14 : card / 10];
    flush = flush && card % 10 == cards[0] % 10;
  }
  std::int64_t ranks = 0;
  int shape = 0;  // the sizes of the groups as decimal digits: a full house is 32
  // Larger groups come first, and higher ranks first within a size, so comparing the packed
  // numbers settles ties as poker does: three kings and two twos give shape 32 and ranks
  // 0x0d0d0d0202.
  for (int size = 4; size >= 1; --size) {
    for (int rank = 14; rank >= 2; --rank) {
      if (counts[rank] != size) continue;
      shape = shape * 10 + size;
      for (int i = 0; i < size; ++i) ranks = ranks << 8 | rank;
    }
  }
  // The ace packs as 14, so the wheel is rewritten with the ace as 1. The span test below then
  // gives 5 - 1 = 4, and the hand ranks under a six-high straight.
  if (ranks == 0x0e05040302) ranks = 0x0504030201;
  const bool straight = shape == 11111 && (ranks >> 32) - (ranks & 0xff) == 4;

  std::int64_t type = shape == 41 ? 7 : shape == 32 ? 6 : shape == 311 ? 3 : shape == 221 ? 2 : shape == 2111 ? 1 : 0;
  if (straight) type = 4;
  if (flush) type = !straight ? 5 : ranks >> 32 == 14 ? 9 : 8;
  // Five ranks of eight bits fill 40 bits, so the type above them outweighs every rank.
  return type << 40 | ranks;
}

std::int64_t BestOfAllChoices(Pukers cards, const Pukers& board) {
  cards.insert(cards.end(), board.begin(), board.end());
  std::int64_t best = 0;
  ForEachFive(cards, [&](const auto& five) { best = std::max(best, PlainValue(five)); });
  return best;
}

/// The whole pack, and thinned packs in which the rare hands are common.
std::vector<Pukers> Packs() {
  const auto without = [](auto isLeftOut) {
    Pukers pack = CreatePokersList();
    std::erase_if(pack, isLeftOut);
    return pack;
  };
  // The first predicate leaves aces to sixes, the second aces and nines to kings, and the last two
  // keep only two suits, which makes flushes frequent.
  return {CreatePokersList(), without([](Puker card) { return card > 70; }),
          without([](Puker card) { return card > 20 && card < 90; }),
          without([](Puker card) { return card % 10 > 2 || (card > 20 && card < 60); }),
          without([](Puker card) { return card % 10 > 2 || card > 80; })};
}

TEST(Holdem, SearchAgreesWithTheBestOfAllChoices) {
  constexpr int kDealsPerPack = 6000;
  RandomHelper::Seed(5);
  std::array<int, 10> timesSeen{};
  for (Pukers pack : Packs()) {
    for (int deal = 0; deal < kDealsPerPack; ++deal) {
      Shuffle(pack);
      // Of every ten deals one has three board cards, one has four and eight have five.
      const int boardSize = std::min(3 + deal % 10, 5);
      const Pukers a{pack[0], pack[1]};
      const Pukers b{pack[2], pack[3]};
      const Pukers board(pack.begin() + 4, pack.begin() + 4 + boardSize);
      const auto describe = [&] {
        return testing::PrintToString(std::vector<int>(pack.begin(), pack.begin() + 4 + boardSize));
      };

      const std::int64_t bestA = BestOfAllChoices(a, board);
      const std::int64_t bestB = BestOfAllChoices(b, board);
      const auto [cards, type] = GetMaxCombine(a, board);
      ASSERT_EQ(cards.size(), 5u) << describe();
      ASSERT_EQ(PlainValue(cards), bestA) << describe();
      ASSERT_EQ(GetMaxCombineValue(cards, type), bestA) << describe();
      ASSERT_EQ(GetTypeTimes(cards), type) << describe();
      ASSERT_EQ(ComparePokers(a, b, board), (bestA > bestB) - (bestA < bestB)) << describe();
      for (const Puker card : cards)
        ASSERT_EQ(std::ranges::count(a, card) + std::ranges::count(board, card), 1) << describe();
      ++timesSeen[static_cast<int>(type)];
    }
  }
  // Without this, a hand type that was hardly ever dealt would pass untested.
  EXPECT_THAT(timesSeen, testing::Each(testing::Gt(20)));
}

TEST(Holdem, BeforeTheFlopTwoCardsAreCompared) {
  EXPECT_EQ(GetMaxCombine({21, 22}, {}).type, OnePair);
  EXPECT_EQ(ComparePokers({21, 22}, {11, 131}, {}), 1);
  EXPECT_EQ(ComparePokers({131, 121}, {11, 22}, {}), -1);
  EXPECT_EQ(ComparePokers({131, 121}, {11}, {}), kDifferentLengths);
}

TEST(Holdem, WildCardsCompleteTheBestHand) {
  // Four wild cards with a nine count as five of a kind, but with an ace or the joker as a royal
  // flush.
  const std::pair<std::string_view, HandType> cases[] = {
      {"AS 2H 3C 4D 5S", Straight},          {"WS 3H 7C 9D KS", WildOnePair},     {"WS WH 3C 9D KS", WildThreeOfAKind},
      {"3H WS 3C 9D KS", WildThreeOfAKind},  {"WS AH 3C 4D 5S", WildStraight},    {"WS AH KC WD TS", WildStraight},
      {"WS 3H 7H 9H KH", WildFlush},         {"3H WS 3C 9D 9S", WildFullHouse},   {"3H WS 3C 3D 9S", WildFourOfAKind},
      {"WS WH WC 5D 7S", WildFourOfAKind},   {"WS WH WC 3S KS", WildFourOfAKind}, {"WS WH WC AS 5S", WildStraightFlush},
      {"WS 9S TS JS QS", WildStraightFlush}, {"WS AS TS JS WD", WildRoyalFlush},  {"WS WH WC 9D 9S", FiveOfAKind},
      {"WS WH WC WD 9S", FiveOfAKind},       {"WS WH AS WC WD", WildRoyalFlush},  {"WS WH WC WD XH", WildRoyalFlush},
  };
  for (const auto& [text, type] : cases) {
    Pukers cards = Five(text);
    EXPECT_EQ(GetTypeTimes(cards, wildAndJokerPukes), type) << text;
  }

  Pukers cards = Five("KS 3H 7C 9D AS");
  GetTypeTimes(cards, {32});
  // The caller chooses which cards are wild, here the three of hearts. The hand is reordered in
  // place: plain cards ascending by number, then the wild one.
  EXPECT_THAT(cards, ElementsAre(11, 74, 93, 131, 32));
}

TEST(Holdem, ComparesFiveCardHands) {
  const Pukers wheel = Five("AS 2H 3C 4D 5S");
  const Pukers sixHigh = Five("6S 2H 3C 4D 5S");
  const Pukers aceHigh = Five("AS KH QC JD TS");
  EXPECT_EQ(ComparePukers(wheel, sixHigh), -1);
  EXPECT_EQ(ComparePukers(Five("KS KH KC 2D 2S"), Five("QS QH QC AD AS")), 1);
  EXPECT_EQ(ComparePukers(Five("2S 2H 3C 3D 4S"), Five("AS AH KC QD JS")), 1);

  EXPECT_EQ(CompareStraight(wheel, sixHigh), -1);
  EXPECT_EQ(CompareStraight(aceHigh, Five("9S KH QC JD TS")), 1);
  EXPECT_EQ(CompareStraight(aceHigh, Five("AH 2H 3H 4H 5H")), -1);

  // With true the ace counts high and wins for the wheel; with false ace-two loses to three-four.
  EXPECT_EQ(LinerCompare(wheel, sixHigh, true), 1);
  EXPECT_EQ(LinerCompare({11, 21}, {31, 41}, false), -1);
  EXPECT_EQ(LinerCompare(wheel, {11}, true), kDifferentLengths);
}

TEST(Holdem, ListHelpersKeepTheirOrders) {
  Pukers sorted{21, 22, 31, 51, 52, 93};
  EXPECT_EQ(GetMaxSameCount(sorted).lastCard, 22);
  EXPECT_THAT(GetMaxSameCountPokers(sorted), ElementsAre(52, 51));
  EXPECT_THAT(GetHaveSamePukers(sorted), ElementsAre(21, 51));
  EXPECT_THAT(GetSamePokers(sorted, 54), ElementsAre(51, 52));
  EXPECT_THAT(GetSameTypePokers(sorted, 132), ElementsAre(22, 52));
  // Each listed card removes one card of its rank, whatever the suit: 24 takes out 21 but leaves
  // 22, and 134 finds nothing.
  EXPECT_THAT(RemoveAtPuker(sorted, Pukers{24, 94, 134}), ElementsAre(22, 31, 51, 52));
  EXPECT_EQ(GetMaxPoker(sorted, {93, 51}), 52);
  EXPECT_EQ(GetMaxPoker(sorted, sorted), -1);
  EXPECT_EQ(GetAddPokerFormSamePoker(sorted, 11, 3), 93);
  EXPECT_EQ(GetAddPokerFormSamePoker(sorted, 11, 4), 21);

  // This call takes the groups out of the list itself, so it must follow the checks that need all
  // six cards.
  EXPECT_THAT(GetAllSamePukers(sorted, true), ElementsAre(Pukers{52, 51}, Pukers{22, 21}));
  EXPECT_THAT(sorted, ElementsAre(31, 93));
}

}  // namespace
}  // namespace tindlewick::ClientServerCodes
