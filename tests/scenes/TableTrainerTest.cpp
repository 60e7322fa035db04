/*
 * These tests cover TableTrainer, which runs the trainer for a table and turns its report into a
 * verdict on the player's hold. The first lets real runs report to a small component over app
 * steps; the second fills combinationDictionary by hand, so that the verdict can be checked
 * without a run.
 */
#include <gmock/gmock.h>

#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/trainers/DrawCensus.h"
#include "rulebook/trainers/VPTrainer.h"
#include "scenes/game/TableTrainer.h"
#include "support/Driver.h"
#include "support/PokerDeals.h"

namespace tindlewick {
namespace {

constexpr Hand kRoyal = ParseHand("AS KS QS JS TS");
constexpr Hand kNothing = ParseHand("2C 7D 9H JS 4S");
constexpr HoldPattern kHoldAll{true, true, true, true, true};
constexpr Card kBlank{Card::Suit::Club, Card::Value::Nothing};

/// The royal flush with the blank card from `from` on.
Hand RoyalUpTo(int from) {
  Hand hand = kRoyal;
  for (int i = from; i < kHandSize; ++i) hand[i] = kBlank;
  return hand;
}

// Owner, listener and trainer in one object: a finished run calls TrainerDone, which stores the
// totals through KeepReport and counts the call.
struct Table final : Component, TrainerListener, TableTrainer {
  void TrainerDone(const HoldTotals& totals) override {
    KeepReport(totals);
    ++reports;
  }

  int reports = 0;
};

TEST(TableTrainer, OnlyTheLastRunReports) {
  Driver app;
  Table& table = *app.Find("UIRoot")->Add<Table>();
  const auto machine = Paytables::Create("PTJacksOrBetter");
  DrawCensus::Get(machine);
  table.RunTrainer(table, RestOfDeck(*machine, kNothing), kNothing, machine, 1);
  // Ten steps leave the first run unfinished when the second replaces it. Had both reported, the
  // count below would be 2.
  app.Step(10);
  table.RunTrainer(table, RestOfDeck(*machine, kRoyal), kRoyal, machine, 1);
  app.Step(60);
  EXPECT_EQ(table.reports, 1);
  EXPECT_TRUE(table.HasVerdict());
  EXPECT_EQ(table.combinationDictionary.back().hold, kHoldAll);
  // A run that has not reported leaves no verdict for the round that started it.
  table.RunTrainer(table, RestOfDeck(*machine, kNothing), kNothing, machine, 1);
  EXPECT_FALSE(table.HasVerdict());
}

// The hold that counts is the one that the table shows on the dealt cards.
TEST(TableTrainer, TheVerdictShowsTheHoldThatCountsOnTheDealtCards) {
  TableTrainer trainer;
  // The best hold must be last in the list, so the first two cards with 1000 are left out here and
  // appended afterwards. Other holds are worth 950 if they keep the third card and 0 if not.
  for (const HoldPattern& hold : VPTrainer::GetAllCombines()) {
    if (hold != HoldPattern{true, true}) trainer.combinationDictionary.push_back({hold, hold[2] ? 950 : 0});
  }
  trainer.combinationDictionary.push_back({{true, true}, 1000});

  // Holding the first three cards is worth 950, close enough to 1000 to be accepted, so the
  // player's own hold is shown. Holding none is worth 0 and is refused, so the best hold is shown
  // instead.
  trainer.playerCardsHolded = {true, true, true};
  EXPECT_TRUE(trainer.AcceptsPlayerHold(1));
  EXPECT_EQ(trainer.GetPlayerCreditsFromTrainer(), 950);
  EXPECT_EQ(trainer.OptimalHand(kRoyal), RoyalUpTo(3));

  trainer.playerCardsHolded = {};
  EXPECT_FALSE(trainer.AcceptsPlayerHold(1));
  EXPECT_EQ(trainer.trainerCardsHolded, (HoldPattern{true, true}));
  EXPECT_EQ(trainer.OptimalHand(kRoyal), RoyalUpTo(2));
}

}  // namespace
}  // namespace tindlewick
