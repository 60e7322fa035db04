/*
 * Compares the panels' trainer and the scenes' trainer with a slow count of the draws to a hold.
 * Ask puts one deal to both: the first answers later through a message that Keep stores by run id,
 * the second is stepped by hand and reports to a local listener. ExpectExact then checks both
 * answers for rounding and order. A plain count does not depend on the bet, so one count serves
 * both bets of a deal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "framework/MessageManger.h"
#include "poker/PlainCount.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/trainers/HoldVerdict.h"
#include "rulebook/trainers/Trainer.h"
#include "rulebook/trainers/VPTrainer.h"
#include "support/Driver.h"
#include "support/PokerDeals.h"

// Both trainers against the value of every hold counted out in the plainest way (PlainCount.h). They share the rule
// book and nothing else.

namespace tindlewick {
namespace {

/// a / b against c / d, exactly.
int Compare(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  // Cross-multiplying avoids rounding, and 128 bits hold products that may not fit in 64. Both
  // denominators must be positive: 1/3 against 2/5 compares 5 with 6 and gives -1.
  const __int128 left = static_cast<__int128>(a) * d;
  const __int128 right = static_cast<__int128>(c) * b;
  return left < right ? -1 : left > right ? 1 : 0;
}

/// What the panels' and the scenes' trainer said of one deal at one bet.
struct Answers {
  TrainerResult panels;
  HoldTotals scenes;
};

class TrainerOdds : public testing::Test, public Trackable {
 public:
  static HandlerTable<TrainerOdds> Handlers() { return {{&TrainerOdds::Keep, VPGameEvent::TrainerDone}}; }

 protected:
  void SetUp() override { MessageManger::I().AddEvent(this); }

  struct Screen final : TrainerListener {
    void TrainerDone(const HoldTotals& totals) override { report = totals; }
    HoldTotals report;
  };

  Answers Ask(const std::shared_ptr<const Paytable>& paytable, const Hand& hand, int bet) {
    const std::vector<Card> deck = RestOfDeck(*paytable, hand);
    const int id = VPTrainer::StartTrain(hand, deck, paytable, bet);

    Screen screen;
    // With the census fetched beforehand, none of the steps below goes into waiting for it. The
    // report needs one step more than there are holds; stopping earlier would leave it empty.
    DrawCensus::Get(paytable);
    Trainer trainer(deck, hand, &screen, paytable, bet);
    for (int step = 0; step < kHoldPatterns + 1; ++step) trainer.Step();

    // The panels' answer comes from a worker as a message, so the game has to run until Keep has
    // stored this id. Answers of earlier runs stay in the map.
    game_.WaitInRealTime([&] { return results_.contains(id); });
    return {results_[id], screen.report};
  }

  void Keep(const TrainerResult& result) { results_[result.Id] = result; }

  /// Every hold's plain count, for one deal.
  using PlainValues = std::map<HoldPattern, PlainValue>;
  static PlainValues CountPlainly(const Paytable& paytable, const Hand& hand) {
    PlainCount count(paytable, hand, RestOfDeck(paytable, hand));
    PlainValues values;
    for (const HoldPattern& hold : VPTrainer::GetAllCombines()) values[hold] = count.Of(hold);
    return values;
  }

  /// Checks every total and the order of the holds against the plain count.
  static void ExpectExact(const Paytable& paytable, const PlainValues& values, int bet, const Answers& answers) {
    const auto fraction = [&](const HoldPattern& hold) {
      const PlainValue& value = values.at(hold);
      return std::pair(value.PayAt(paytable, Paytable::PayColumn(bet)), value.draws);
    };
    // A total is the hold's value scaled to a number of draws and rounded to a whole number, hence
    // the half; the rest allows for floating-point error. If ten of 47 draws pay 1, 1000 draws
    // give 212.77, so 213 passes and 212 does not.
    const auto expectTotal = [&](const HoldPattern& hold, std::int64_t total, int draws) {
      const auto [pay, ordered] = fraction(hold);
      EXPECT_LE(std::abs(static_cast<double>(total) - static_cast<double>(pay) * draws / ordered), 0.5 + 1e-6)
          << paytable.className << " bet " << bet << " hold " << MaskOf(hold);
    };
    // Order is judged by the exact fractions, since two different values can round to the same
    // total. Holds of equal value may stand either way round.
    const auto atLeastAsGood = [&](const HoldPattern& a, const HoldPattern& b) {
      const auto [payA, drawsA] = fraction(a);
      const auto [payB, drawsB] = fraction(b);
      return Compare(payA, drawsA, payB, drawsB) >= 0;
    };

    ASSERT_EQ(answers.panels.AllResult.size(), 32u);
    // The panels' list runs from best to worst.
    for (std::size_t i = 0; i < 32; ++i) {
      const auto& [hold, total] = answers.panels.AllResult[i];
      expectTotal(hold, total, 1000);
      if (i > 0) {
        EXPECT_TRUE(atLeastAsGood(answers.panels.AllResult[i - 1].A, hold)) << paytable.className;
      }
    }
    ASSERT_EQ(answers.scenes.size(), 32u);
    // The scenes' list runs from worst to best, so the comparison is turned round, and its totals
    // stand for 980 draws instead of 1000.
    for (std::size_t i = 0; i < 32; ++i) {
      expectTotal(answers.scenes[i].hold, answers.scenes[i].total, 980);
      if (i > 0) {
        EXPECT_TRUE(atLeastAsGood(answers.scenes[i].hold, answers.scenes[i - 1].hold)) << paytable.className;
      }
    }
  }

  void ExpectExactAtBothBets(const std::shared_ptr<const Paytable>& paytable, const Hand& hand) {
    const PlainValues values = CountPlainly(*paytable, hand);
    for (const int bet : {1, 5}) ExpectExact(*paytable, values, bet, Ask(paytable, hand, bet));
  }

  Driver game_;
  std::map<int, TrainerResult> results_;
};

class EachMachine : public TrainerOdds, public testing::WithParamInterface<std::string_view> {};

TEST_P(EachMachine, BothTrainersGiveTheExactValueOfEveryHold) {
  const auto paytable = Paytables::Create(GetParam());
  std::mt19937 random(std::hash<std::string_view>()(GetParam()));
  constexpr int kDeals = 3;
  for (int deal = 0; deal < kDeals; ++deal) {
    // The cards come from the machine's own deck, so one with a joker in it can deal the joker.
    std::vector<Card> cards = paytable->deck.cards;
    std::ranges::shuffle(cards, random);
    ExpectExactAtBothBets(paytable, {cards[0], cards[1], cards[2], cards[3], cards[4]});
  }
}

INSTANTIATE_TEST_SUITE_P(Poker, EachMachine, testing::ValuesIn(Paytables::ClassNames()),
                         [](const auto& info) { return std::string(info.param); });

// A royal flush that lies Ten to Ace from the left pays the sequential royal; held cards stay where they lie.
TEST_F(TrainerOdds, HeldCardsKeepTheirPlacesForASequentialRoyal) {
  const auto paytable = Paytables::Create("PTJokerPoker");
  // The missing ace falls in the fifth place of the first hand, giving Ten to Ace from the left,
  // but in the first place of the second, giving A T J Q K. The same four held cards thus lead to
  // different royals.
  for (const Hand hand : {ParseHand("TS JS QS KS 3H"), ParseHand("3H TS JS QS KS")})
    ExpectExactAtBothBets(paytable, hand);
}

// Keeping the two pairs was once called the best; keeping either pair returns about a tenth more.
TEST_F(TrainerOdds, OnePairBeatsTwoPairsInDeucesWild) {
  const auto paytable = Paytables::Create("PTDeucesWild");
  const Hand hand = ParseHand("5D 4S AS AC 4H");
  constexpr HoldPattern kAces{false, false, true, true, false};
  constexpr HoldPattern kFours{false, true, false, false, true};
  constexpr HoldPattern kTwoPairs{false, true, true, true, true};
  const PlainValues values = CountPlainly(*paytable, hand);
  for (const int bet : {1, 5}) {
    const Answers answers = Ask(paytable, hand, bet);
    ExpectExact(*paytable, values, bet, answers);
    // Holding the aces or the fours may be equally good, so either passes as the best.
    for (const HoldPattern& best : {answers.panels.Best().A, answers.scenes.back().hold}) {
      EXPECT_TRUE(best == kAces || best == kFours) << bet;
    }
    const auto total = [&](const HoldPattern& hold) {
      return std::ranges::find(answers.panels.AllResult, hold, &TrainerResult::Entry::A)->B;
    };
    EXPECT_NEAR(static_cast<double>(total(kAces)) / static_cast<double>(total(kTwoPairs)), 1.1, 0.03);
    EXPECT_FALSE(HoldVerdict::IsGoodEnoughHold(answers.panels, kTwoPairs, 0));
    // winPerc belongs to the latest stepped run, so it has to be read before the next Ask.
    EXPECT_NE(HoldVerdict::AcceptedHold(answers.scenes, kTwoPairs, 0, Trainer::winPerc()), kTwoPairs);
  }
}

}  // namespace
}  // namespace tindlewick
