#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "framework/MessageManger.h"
#include "poker/VPGameEvent.h"
#include "poker/cards/HandNotation.h"
#include "poker/paytables/Paytables.h"
#include "poker/rules/HandDetector.h"
#include "poker/trainers/HoldVerdict.h"
#include "poker/trainers/Trainer.h"
#include "poker/trainers/VPTrainer.h"
#include "support/Driver.h"
#include "support/PokerDeals.h"

// Both trainers against the value of every hold counted out in the plainest way: each draw from the deck, each order
// in which its cards can land in the open places, each hand through the rules. They share the rule book and nothing
// else.

namespace tindlewick {
namespace {

/// What all draws to one hold pay: each row's weight, counting a draw once for each order it can land in, and the
/// number of those ordered draws.
struct PlainValue {
  std::vector<std::int64_t> weights;
  std::int64_t draws = 0;

  /// The pay of one draw at this bet, as the fraction pay / draws.
  std::int64_t PayAt(const Paytable& paytable, int bet) const {
    std::int64_t pay = 0;
    for (std::size_t row = 0; row < paytable.rows.size(); ++row) pay += weights[row] * paytable.rows[row].PayFor(bet);
    return pay;
  }
};

/// The row of the hand as it lies, or the number of rows for none.
std::size_t RowOf(const Paytable& paytable, const Hand& hand) {
  const PreparedHand prepared(SortOutWildCards(hand));
  std::size_t row = 0;
  while (row < paytable.rows.size() && !paytable.rows[row].cc.isCombination(prepared)) ++row;
  return row;
}

class PlainCount {
  static constexpr std::array kOrders{1, 1, 2, 6, 24, 120};

 public:
  PlainCount(const Paytable& paytable, const Hand& hand, const std::vector<Card>& deck)
      : paytable_(paytable), hand_(hand), deck_(deck) {}

  PlainValue Of(const HoldPattern& hold) {
    value_ = {std::vector<std::int64_t>(paytable_.rows.size() + 1), 0};
    open_.clear();
    for (int place = 0; place < kHandSize; ++place) {
      if (!hold[place]) open_.push_back(place);
    }
    drawn_.clear();
    Draw(0);
    return value_;
  }

 private:
  void Draw(std::size_t from) {
    if (drawn_.size() == open_.size()) return Score();
    for (std::size_t card = from; card < deck_.size(); ++card) {
      drawn_.push_back(deck_[card]);
      Draw(card + 1);
      drawn_.pop_back();
    }
  }

  // Only a royal flush can depend on where its cards lie, so a draw of one suit is tried in every order; any other
  // draw scores the same in all of them.
  void Score() {
    const int orders = kOrders[drawn_.size()];
    const bool oneSuit = std::ranges::all_of(drawn_, [&](const Card& card) { return card.suit == drawn_[0].suit; });
    if (!oneSuit) {
      value_.weights[RowOf(paytable_, Place(drawn_))] += orders;
      value_.draws += orders;
      return;
    }
    std::vector<Card> order = drawn_;
    std::ranges::sort(order, {}, &Card::ToNumber);
    do {
      ++value_.weights[RowOf(paytable_, Place(order))];
      ++value_.draws;
    } while (std::ranges::next_permutation(order, {}, &Card::ToNumber).found);
  }

  Hand Place(const std::vector<Card>& order) const {
    Hand hand = hand_;
    for (std::size_t i = 0; i < open_.size(); ++i) hand[open_[i]] = order[i];
    return hand;
  }

  const Paytable& paytable_;
  Hand hand_;
  std::vector<Card> deck_;
  std::vector<int> open_;
  std::vector<Card> drawn_;
  PlainValue value_;
};

/// a / b against c / d, exactly.
int Compare(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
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
    HandDetector::instance().SetPaytable(paytable);
    const std::vector<Card> deck = RestOfDeck(*paytable, hand);
    const int id = VPTrainer::StartTrain(hand, deck, bet);

    Screen screen;
    DrawCensus::Get(paytable);
    Trainer trainer(deck, hand, &screen, paytable, bet);
    for (int step = 0; step < kHoldPatterns + 1; ++step) trainer.Step();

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
    const auto expectTotal = [&](const HoldPattern& hold, std::int64_t total, int draws) {
      const auto [pay, ordered] = fraction(hold);
      EXPECT_LE(std::abs(static_cast<double>(total) - static_cast<double>(pay) * draws / ordered), 0.5 + 1e-6)
          << paytable.className << " bet " << bet << " hold " << MaskOf(hold);
    };
    const auto atLeastAsGood = [&](const HoldPattern& a, const HoldPattern& b) {
      const auto [payA, drawsA] = fraction(a);
      const auto [payB, drawsB] = fraction(b);
      return Compare(payA, drawsA, payB, drawsB) >= 0;
    };

    ASSERT_EQ(answers.panels.AllResult.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
      const auto& [hold, total] = answers.panels.AllResult[i];
      expectTotal(hold, total, 1000);
      if (i > 0) {
        EXPECT_TRUE(atLeastAsGood(answers.panels.AllResult[i - 1].A, hold)) << paytable.className;
      }
    }
    ASSERT_EQ(answers.scenes.size(), 32u);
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
    for (const HoldPattern& best : {answers.panels.Best().A, answers.scenes.back().hold}) {
      EXPECT_TRUE(best == kAces || best == kFours) << bet;
    }
    const auto total = [&](const HoldPattern& hold) {
      return std::ranges::find(answers.panels.AllResult, hold, &TrainerResult::Entry::A)->B;
    };
    EXPECT_NEAR(static_cast<double>(total(kAces)) / static_cast<double>(total(kTwoPairs)), 1.1, 0.03);
    EXPECT_FALSE(HoldVerdict::IsGoodEnoughHold(answers.panels, kTwoPairs, 0));
    EXPECT_NE(HoldVerdict::AcceptedHold(answers.scenes, kTwoPairs, 0, Trainer::winPerc()), kTwoPairs);
  }
}

}  // namespace
}  // namespace tindlewick
