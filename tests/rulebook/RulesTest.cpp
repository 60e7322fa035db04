/*
 * Checks the rules of video poker from the single card up to the pay. Card text is parsed and
 * turned into indexes, a PreparedHand offers sorted views of them, combination rules accept or
 * refuse that hand, and a detector walks a machine's paytable for the row that pays. The census
 * tests run whole paytables and compare how many hands fall to each row. The detector is one
 * shared instance, so each test that uses it first sets the paytable it needs.
 */
#include <gmock/gmock.h>

#include <set>

#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/Combinations.h"
#include "support/PokerDeals.h"

namespace tindlewick {
namespace {

using namespace Combinations;
using enum Card::Suit;
using testing::ElementsAre;

// Leaves the cards in the order of the text, which the sequential royal flush depends on.
HandIndexes Indexes(std::string_view hand) { return SortOutWildCards(ParseHand(hand)); }

// Gives the shared detector, not a new one: a later call changes the paytable behind references
// handed out earlier.
HandDetector& DetectorFor(std::string_view machine) {
  HandDetector::instance().SetPaytable(Paytables::Create(machine));
  return HandDetector::instance();
}

TEST(Card, NumbersNameEveryCardAndTolerateAnyDigit) {
  for (const Deck& deck : {StandardDeck(), DeucesAndJokerDeck()}) {
    for (const Card& card : deck.cards) EXPECT_EQ(Card::GetCardFromPool(card.ToNumber()), card);
  }
  const std::pair<int, Card> known[] = {{11, {Spade, Ace}},   {82, {Heart, Eight}},    {133, {Diamond, King}},
                                        {154, {Club, Joker}}, {162, {Heart, WildTwo}}, {2, {Heart, Nothing}}};
  for (const auto& [number, card] : known) EXPECT_EQ(card.ToNumber(), number);

  // Numbers whose rank part names no card give the empty card instead of failing.
  for (const int number : {0, 141, 171, -11}) EXPECT_EQ(Card::NumberToCard(number), (Card{Spade, Nothing})) << number;
  // Five is no suit digit; the rank still counts and the suit falls back to spades.
  EXPECT_EQ(Card::NumberToCard(25), (Card{Spade, Two}));
}

TEST(Deck, WildCardsLieInTheirFixedPlaces) {
  const std::vector<Card> cards = DeucesAndJokerDeck().cards;
  ASSERT_EQ(cards.size(), 53u);
  // The joker comes first, then four runs of thirteen, each opening with its wild deuce: 1, 14, 27
  // and 40. The suits run clubs, diamonds, hearts, spades here, the reverse of the hand indexes in
  // the next tests.
  EXPECT_EQ((std::array{cards[0], cards[1], cards[14], cards[27], cards[40]}), ParseHand("XC WC WD WH WS"));
  EXPECT_EQ(std::ranges::count_if(cards, &Card::IsWild), 5);
  EXPECT_EQ(cards.back(), (Card{Spade, Ace}));
}

TEST(PreparedHand, ViewsPutWildCardsLast) {
  const PreparedHand hand(Indexes("JC JD 4H XC 9S"));
  // An index is 13 times the suit plus the rank counted from the two, with spades first: the jack
  // of diamonds is 2 * 13 + 9 = 35. Wild cards become 999, so sorting puts them last.
  EXPECT_THAT(hand.handRaw(), ElementsAre(48, 35, 15, 999, 7));
  EXPECT_THAT(hand.orderedHand(), ElementsAre(7, 15, 35, 48, 999));
  // Ranks are the indexes modulo 13, but 999 has to stay as it is: 999 % 13 is 11, which would
  // read as a king.
  EXPECT_THAT(hand.modHand(), ElementsAre(2, 7, 9, 9, 999));
  EXPECT_TRUE(std::ranges::equal(hand.orderedHandNoDeuces(), std::array{7, 15, 35, 48}));
  // This view follows the order of the indexes, not of the ranks, so the nine of spades (7) stands
  // before the four of hearts (2).
  EXPECT_TRUE(std::ranges::equal(hand.modHandNoDeuces(), std::array{7, 2, 9, 9}));
}

TEST(PreparedHand, SortsEveryOrder) {
  HandIndexes order{0, 1, 2, 3, 4};
  // Starting from the sorted order, the loop meets all 120 permutations and ends when the next one
  // would wrap round to the start.
  do {
    ASSERT_THAT(PreparedHand(order).orderedHand(), ElementsAre(0, 1, 2, 3, 4));
  } while (std::ranges::next_permutation(order).found);
}

TEST(Combinations, AcceptAndRefuseAtTheirEdges) {
  // Rules listed together must give the same answers for the hands of their case. A refused hand
  // is usually a near miss: one rank off, a wrong kicker, or a wild card too many.
  struct Case {
    std::vector<CardCombination> rules;
    std::vector<std::string_view> accepted;
    std::vector<std::string_view> refused;
  };
  // In the hands W is a deuce that plays wild, 2 a plain two and X the joker. CC4Deuces therefore
  // refuses four plain twos but takes three wild deuces with the joker. CC3OfAKind refuses three
  // wild deuces, since CC4OfAKind accepts that very hand.
  const Case cases[] = {
      {{CCTensOrBetter}, {"TS TH 2C 5D 7S"}, {"9S 9H AC KD 7S"}},
      {{CCJacksOrBetter}, {"QS XC 2C 5D 7S", "WS WH 3C 5D 8S"}, {"TS XC 2C 5D 7S"}},
      {{CCKingsOrBetter}, {"KS KH 2C 5D 7S"}, {"QS XC 2C 5D 7S"}},
      {{CCPairOfAces}, {"AS AH 2C 5D 7S", "AS XC 2C 5D 7S"}, {"KS KH AC 5D 7S"}},
      {{CCTwoPair}, {"WS WH 5C 5D 9S"}, {"WS WH 5C 6D 9S", "WS 5H 5C 6D 9S"}},
      {{CC3OfAKind}, {"WS WH 5C 6D 9S"}, {"WS WH WC 6D 9S"}},
      {{CCStraight},
       {"AS 2H 3C WD WS", "JS QH KC AD WS", "WS WH WC WD 7S"},
       {"AS AH 2C 3D WS", "KS AH 2C WD WS", "KS AH 2C 3D 4S", "5S 5H 6C 7D WS"}},
      {{CCFlush}, {"WS WH WC 3H 9H"}, {"WS WH WC WD 9H"}},
      {{CCFullHouse}, {"9S 9H 9C 9D WS", "WS WH WC WD XC"}, {"9S 9H 8C WD WS"}},
      {{CC4OfAKind}, {"WS WH WC 6D 9S"}, {"WS WH WC WD KS"}},
      {{CC4Aces}, {"AS AH AC AD 9S"}, {"AS AH AC WD 9S", "KS KH KC KD AS"}},
      {{CC4Sevens}, {"7S 7H 7C 7D 9S", "7S 7H 7C XC 9S"}, {"8S 8H 8C 8D 7S"}},
      {{CC4AcesOr8s}, {"AS AH AC AD 9S", "8S 8H 8C 8D 7S"}, {"9S 9H 9C 9D 8S"}},
      {{CC4AcesOrJacks}, {"AS AH AC AD 9S", "JS JH JC JD 7S"}, {"QS QH QC QD JS"}},
      {{CC42s3s4s}, {"2S 2H 2C 2D 9S", "4S 4H 4C 4D 9S"}, {"5S 5H 5C 5D 4S"}},
      {{CC45sThruKings}, {"5S 5H 5C 5D 4S", "KS KH KC KD AS"}, {"4S 4H 4C 4D 9S", "AS AH AC AD 9S"}},
      {{CC45sThru10s}, {"5S 5H 5C 5D 4S", "TS TH TC XC 4S"}, {"4S 4H 4C 4D 9S", "JS JH JC JD 7S", "TS TH TC TD XC"}},
      {{CC42sThru10s, CCFour2sThru10s}, {"2S 2H 2C 2D 9S", "TS TH TC TD 4S"}, {"JS JH JC JD 7S"}},
      {{CC4JsQsKs, CC4KQJ}, {"JS JH JC JD 7S", "KS KH KC KD AS"}, {"TS TH TC TD JS", "AS AH AC AD KS"}},
      {{CC35sThruKingsPlusAce}, {"5S 5H 5C AD AS"}, {"5S 5H 5C KD QS", "4S 4H 4C AD 9S"}},
      {{CC45sThruKingsPlusAce}, {"5S 5H 5C 5D AS", "KS KH KC KD AS"}, {"5S 5H 5C 5D KS", "4S 4H 4C 4D AS"}},
      {{CC4KQJWithAceKQJ, CC4JQKWithJQKA}, {"JS JH JC JD AS", "KS KH KC KD JS"}, {"JS JH JC JD TS", "AS AH AC AD KS"}},
      {{CC4AcesWithKQJ, CC4AcesWithAnyJQK, CC4AcesWithJQK},
       {"AS AH AC AD JS", "AS AH AC AD KS"},
       {"AS AH AC AD TS", "AS AH AC AD XC"}},
      {{CC4AcesWithAny234}, {"AS AH AC AD 2S", "AS AH AC AD 4S"}, {"AS AH AC AD 5S", "AS AH AC AD WS"}},
      {{CC42s3s4sWithAce234},
       {"2S 2H 2C 2D AS", "3S 3H 3C 3D 4S", "4S 4H 4C 4D 2S"},
       {"2S 2H 2C 2D 5S", "5S 5H 5C 5D AS"}},
      {{CC42s3s4sWithBlackJack}, {"2S 2H 2C 2D JS", "4S 4H 4C 4D JC"}, {"2S 2H 2C 2D JH", "5S 5H 5C 5D JS"}},
      {{CC4AcesWithBlackJack}, {"AS AH AC AD JC"}, {"AS AH AC AD JD"}},
      {{CC4OfAKindWithBlackJack},
       {"9S 9H 9C 9D JS", "AS AH AC AD JC"},
       {"JS JH JC JD 9S", "9S 9H 9C 9D JH", "9S 9H 9C WD JS"}},
      {{CC5OfAKind}, {"WS WH WC WD KS", "WS WH WC WD XC"}, {"WS WH WC 6D 9S"}},
      {{CC5OfAKindWith1Deuce}, {"9S 9H 9C 9D WS"}, {"9S 9H 9C WD WS"}},
      {{CC5Aces, CCFiveAces}, {"AS AH AC WD WS"}, {"KS KH KC KD WS"}},
      {{CC53s4s5s, CCFive345}, {"3S 3H 3C 3D WS", "5S 5H WC WD WS"}, {"6S 6H 6C 6D WS"}},
      {{CC56sThruKings, CCFive6K}, {"6S 6H 6C 6D WS", "KS KH KC WD WS"}, {"5S 5H 5C 5D WS", "AS AH AC AD WS"}},
      {{CC4Deuces}, {"WS WH WC XC KS", "WS WH WC WD XC"}, {"2S 2H 2C 2D KS"}},
      {{CCFourDeuces}, {"WS WH WC XC KS"}, {"WS WH WC WD XC"}},
      {{CC4DeucesWithAce, CC4DeucesPlusAce}, {"WS WH WC WD AS"}, {"WS WH WC WD KS", "WS WH WC AD KS"}},
      {{CC4DeucesWithJoker}, {"WS WH WC WD XC"}, {"WS WH WC XC AS"}},
      {{CCLoRoyalFlush}, {"2C 4C 3C 6C 5C"}, {"AC 2C 3C 4C 5C", "3C 4C 5C 6C 7C", "2C 3C 4C 5C 6H"}},
      {{CCRoyalFlush, CCHiRoyalFlush},
       {"AH KH QH JH TH", "WS WH WC WD AC", "WS WH WC WD XC"},
       {"WS WH WC WD 9C", "TS JS QS KH WS"}},
      {{CCSequentialRoyalFlush},
       {"TH JH QH KH AH"},
       {"AH KH QH JH TH", "TS JS QS XC AS", "TS JS QS KS XC", "TS JS QS KS AH"}},
  };
  for (const auto& [rules, accepted, refused] : cases) {
    for (const CardCombination& rule : rules) {
      SCOPED_TRACE(rule.className);
      for (const auto hand : accepted) EXPECT_TRUE(rule.isCombination(PreparedHand(Indexes(hand)))) << hand;
      for (const auto hand : refused) EXPECT_FALSE(rule.isCombination(PreparedHand(Indexes(hand)))) << hand;
    }
  }
}

TEST(Combinations, ThoseWithoutARuleWarnEachTime) {
  const auto lines = std::make_shared<std::vector<std::string>>();
  // The listener shares ownership of the list, because it can stay registered after this test has
  // returned.
  Log::Stream().Add([lines](const std::string& line, const std::string&, LogType) { lines->push_back(line); });
  const PreparedHand hand(Indexes("WS WH WC WD AS"));
  for (const auto& rule : {CCFourDeucesWithAce, CCRoyalFlushWithDeuce, CCWildRoyalWith2s}) {
    // The hand does hold four deuces and an ace; a combination without a rule still answers no.
    EXPECT_FALSE(rule.isCombination(hand));
  }
  EXPECT_EQ(*lines, std::vector<std::string>(3, "Not jet implemented"));
}

TEST(Census, JacksOrBetter) {
  // One count for each paying row, from the top, and a last one for hands that pay nothing.
  // Together they make 2598960, the number of five-card hands from 52 cards, so no hand is lost or
  // counted twice.
  EXPECT_THAT(Census(Paytables::Create("PTJacksOrBetter")),
              ElementsAre(4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860));
}

TEST(Census, DeucesWild) {
  // The second count can be checked by hand: four deuces leave 48 choices for the fifth card.
  EXPECT_THAT(Census(Paytables::Create("PTDeucesWild")),
              ElementsAre(4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 2119728));
}

// The deck holds each suit in ascending order, so the census deals every natural royal flush in sequence.
TEST(Census, JokerPoker) {
  // The four natural royals all go to the sequential row, which leaves 0 for the row after it. The
  // 13 are four of a rank with the joker, and the total is 2869685, the hands from 53 cards.
  EXPECT_THAT(Census(Paytables::Create("PTJokerPoker")),
              ElementsAre(4, 0, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 262956, 2307672));
}

TEST(HandDetector, PaysTheFirstRowThatMatches) {
  HandDetector& detector = DetectorFor("PTDoubleDoubleBonusPoker");
  // The hand also fits the plain four aces row, so the richer row has to stand above it in the
  // paytable.
  EXPECT_EQ(detector.GetHandCombination(ParseHand("AS AH 3S AC AD")).GetName(), "4 ACES W/ ANY 2,3,4");
  EXPECT_EQ(detector.GetHandCombinationID(ParseHand("AS AH 5S AC AD")), "CC4Aces");

  const HandIndexes royal = Indexes("AS KS QS JS TS");
  EXPECT_EQ(detector.GetCoinValueForHand(royal, 3), 750);
  // Bets outside one to five are paid from the five-credit column, which holds 4000 and not 5 *
  // 250 = 1250.
  for (const int bet : {5, 6, 0, -1}) EXPECT_EQ(detector.GetCoinValueForHand(royal, bet), 4000) << bet;

  const Hand nothing = ParseHand("2S 5H 7C 9D KS");
  EXPECT_EQ(detector.GetHandCombination(nothing).combinationName, "NONE");
  EXPECT_EQ(detector.GetHandCombinationID(nothing), "NONE");
  EXPECT_EQ(detector.GetCoinValueForHand(SortOutWildCards(nothing), 5), 0);
}

TEST(HandDetector, RefusesWhatIsNoHand) {
  // The instance may still hold a paytable from another test, so it is cleared before the first
  // check.
  HandDetector::instance().SetPaytable(nullptr);
  EXPECT_THROW(HandDetector::instance().GetHandCombination(ParseHand("AS KS QS JS TS")), std::logic_error);

  HandDetector& detector = DetectorFor("PTJacksOrBetter");
  EXPECT_THROW(detector.GetHandCombination(Hand{}), std::invalid_argument);
  // Just outside the 52 valid indexes on either side.
  for (const int index : {-1, 52})
    EXPECT_THROW(detector.GetCoinValueForHand({0, 1, 2, 3, index}, 1), std::invalid_argument);
}

TEST(Paytables, EveryMachineIsWellFormed) {
  const std::vector<std::string_view> names = Paytables::ClassNames();
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 40u);
  for (const std::string_view name : names) {
    const auto paytable = Paytables::Create(name);
    std::set<std::string_view> seen;
    for (const PaytableRow& row : paytable->rows) {
      SCOPED_TRACE(testing::Message() << name << " " << row.cc.className);
      // A combination listed twice would leave its second row unreachable, as the first match
      // pays.
      EXPECT_TRUE(seen.insert(row.cc.className).second);
      EXPECT_TRUE(HandNames::namesLowerCase().contains(row.cc.combinationName));
      // Below the highest bet the pay grows evenly with the credits; only the last column may add
      // a bonus.
      for (int bet = 1; bet < kMaxBet; ++bet) EXPECT_EQ(row.PayFor(bet), bet * row.payColumn1);
      EXPECT_GE(row.PayFor(kMaxBet), kMaxBet * row.payColumn1);
    }
  }
  EXPECT_THROW(Paytables::Create("Other"), std::invalid_argument);
}

TEST(Paytables, LookUpPaysByCombinationAndBet) {
  struct Case {
    std::string_view machine;
    CardCombination combination;
    int bet;
    int pay;
    bool highest;
  };
  // The lookup goes by the combination itself: CCHiRoyalFlush accepts the same hands as
  // CCRoyalFlush, yet pays 0 where the table has no row for it. Bets of 0 and 6 pay 0 here, unlike
  // in the detector, and that 0 still counts as the highest. Two rows that tie, such as the 4000s
  // at five credits, are both the highest.
  const Case cases[] = {
      {"PTJacksOrBetter", CCFullHouse, 5, 45, false},
      {"PTJacksOrBetter", CCRoyalFlush, 5, 4000, true},
      {"PTJacksOrBetter", CCHiRoyalFlush, 5, 0, false},
      {"PTJacksOrBetter", CCNone, 1, 0, false},
      {"PTJacksOrBetter", CCFlush, 0, 0, true},
      {"PTJacksOrBetter", CCFlush, 6, 0, true},
      {"PTLooseDeuces", CCNaturalRoyalFlush, 4, 1200, false},
      {"PTAcesAndEights", CCSequentialRoyalFlush, 5, 50000, true},
      {"PTAcesAndEights", CCRoyalFlush, 4, 1000, true},
      {"PTBlackJackBonusPoker", CCRoyalFlush, 4, 1000, false},
      {"PTBlackJackBonusPoker", CCRoyalFlush, 5, 4000, true},
      {"PTBlackJackBonusPoker", CC4AcesWithBlackJack, 5, 4000, true},
  };
  for (const auto& [machine, combination, bet, pay, highest] : cases) {
    SCOPED_TRACE(testing::Message() << machine << " " << combination.className << " " << bet);
    const auto paytable = Paytables::Create(machine);
    EXPECT_EQ(paytable->GetCreditAmountForCombination(combination, bet), pay);
    EXPECT_EQ(paytable->IsHighestCreditAmountForBet(combination, bet), highest);
  }
}

}  // namespace
}  // namespace tindlewick
