/*
 * Covers the two hold trainers as the game runs them. One works on worker threads, and its answers
 * come back as messages that the fixture stores by run id while the game is stepped. The other
 * advances once per frame inside a routine and reports to a listener; its step count starts only
 * when the draw census is ready. Worker threads and the detector are shared, so some tests limit
 * the workers or lock the detector to get a known order.
 */
#include "rulebook/trainers/Trainer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <map>
#include <set>

#include "framework/MessageManger.h"
#include "helpers/ThreadHelper.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/trainers/DrawCensus.h"
#include "rulebook/trainers/VPTrainer.h"
#include "support/Driver.h"
#include "support/PokerDeals.h"

namespace tindlewick {
namespace {

constexpr Hand kRoyal = ParseHand("AS KS QS JS TS");
constexpr Hand kFourToARoyal = ParseHand("AS KS 3H JS TS");
constexpr HoldPattern kHoldAll{true, true, true, true, true};

class HoldTrainerThreaded : public testing::Test, public Trackable {
 public:
  static HandlerTable<HoldTrainerThreaded> Handlers() {
    return {{&HoldTrainerThreaded::Keep, VPGameEvent::TrainerDone}};
  }

 protected:
  void SetUp() override {
    Open("PTJacksOrBetter");
    MessageManger::I().AddEvent(this);
  }

  void Open(std::string_view machine) { detector_.SetPaytable(Paytables::Create(machine)); }
  int Start(const Hand& hand, int bet) {
    return VPTrainer::StartTrain(hand, RestOfDeck(*detector_.paytable(), hand), detector_.paytable(), bet);
  }

  const TrainerResult& ResultOf(int id) {
    game_.WaitInRealTime([&] { return results_.contains(id); });
    return results_[id];
  }

  void Keep(const TrainerResult& result) { results_[result.Id] = result; }

  Driver game_;
  std::map<int, TrainerResult> results_;
  HandDetector& detector_ = HandDetector::instance();
};

TEST_F(HoldTrainerThreaded, RanksAllHoldsOfEachDeal) {
  const int first = Start(kRoyal, 5);
  const int second = Start(kFourToARoyal, 1);
  EXPECT_EQ(second, first + 1);
  // Waiting for the second run first shows that answers are matched by id and not by arrival. The
  // best hold leaves out the 3H in the third place.
  EXPECT_EQ(ResultOf(second).Best().A, (HoldPattern{true, true, false, true, true}));

  const TrainerResult& royal = ResultOf(first);
  EXPECT_EQ(royal.Best().A, kHoldAll);
  // A royal held whole pays in each of the 1000 draws a total stands for, 4000 at bet 5.
  EXPECT_EQ(royal.Best().B, 1000 * 4000);
  EXPECT_TRUE(std::ranges::is_sorted(royal.AllResult, std::greater(), &TrainerResult::Entry::B));

  std::set<HoldPattern> holds;
  double sum = 0;
  for (const auto& [hold, total] : royal.AllResult) {
    holds.insert(hold);
    sum += total;
  }
  EXPECT_EQ(holds.size(), 32u);
  EXPECT_DOUBLE_EQ(royal.WinPerc, sum / 32000);
}

TEST_F(HoldTrainerThreaded, TheTableMayChangeItsCardsAtOnce) {
  Hand hand = kRoyal;
  std::vector<Card> deck = RestOfDeck(*detector_.paytable(), hand);
  const int id = VPTrainer::StartTrain(hand, deck, detector_.paytable(), 1);
  // The run may still be going when the hand is blanked and the deck's memory released, so the
  // right answer needs copies taken inside StartTrain. Swapping gives up the buffer, which clear()
  // would keep.
  hand.fill({});
  std::vector<Card>().swap(deck);
  EXPECT_EQ(ResultOf(id).Best().B, 1000 * 250);
}

TEST_F(HoldTrainerThreaded, WorkerAndTableEachGetTheirOwnAnswer) {
  Open("PTDeucesWild");
  const int id = Start(ParseHand("WS WH WC WD 9S"), 1);
  int wrong = 0;
  do {
    wrong += detector_.GetHandCombinationID(kRoyal) != "CCNaturalRoyalFlush";
    // The wild card count belongs to the hand classified last, so the lock must span both calls or
    // the worker's hand could come between them. The call above the lock shows that a single
    // answer needs no outer lock.
    const auto lock = detector_.Lock();
    wrong += detector_.GetHandCombinationID(ParseHand("WS 5H 5C 9D 9H")) != "CCFullHouse";
    wrong += detector_.currNumberOfWildCards() != 1;
    game_.Step();
  } while (results_.empty());

  EXPECT_EQ(wrong, 0);
  // Four deuces pay 200 whether the nine is kept or replaced, so the two best holds tie and their
  // order is left open.
  EXPECT_EQ(ResultOf(id).AllResult[0].B, 1000 * 200);
  EXPECT_EQ(ResultOf(id).AllResult[1].B, 1000 * 200);
}

TEST_F(HoldTrainerThreaded, ARunWithTooFewCardsSendsNothing) {
  // Four cards cannot fill the five places of a hold that keeps nothing.
  VPTrainer::StartTrain(kRoyal, std::span(kFourToARoyal).first(4), detector_.paytable(), 1);
  ThreadHelper::JoinAll();
  game_.Step(2);
  EXPECT_TRUE(results_.empty());
}

TEST_F(HoldTrainerThreaded, QuittingWaitsForTheWorkers) {
  ThreadHelper::SetMaxThreads(1);
  Start(kRoyal, 1);
  // With one worker this task queues behind the run, so a ready future right after Quit proves
  // that both have ended. The zero wait below only looks and gives them no extra time.
  const ThreadHelper::Task afterTheRun = ThreadHelper::Spawn([] {});
  game_.Quit();
  EXPECT_EQ(afterTheRun.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

struct Screen final : Component, TrainerListener {
  void TrainerDone(const HoldTotals& totals) override { reports.push_back(totals); }
  std::vector<HoldTotals> reports;
};

Routine CheckRoyal(Screen* screen, int bet) {
  const auto paytable = Paytables::Create("PTJacksOrBetter");
  DrawCensus::Get(paytable);
  return Trainer::checkOdds(RestOfDeck(*paytable, kRoyal), kRoyal, screen, paytable, bet);
}

TEST(SteppedTrainer, ReportsExactTotalsInItsThirtyThirdStep) {
  Driver game;
  Screen& screen = *game.Find("UIRoot")->Add<Screen>();
  screen.StartRoutine(CheckRoyal(&screen, 5));
  EXPECT_THAT(game.otherLogLines,
              testing::IsSupersetOf({"Start trainer for: JACKS OR BETTER",
                                     "HAND: Ace/Spade - King/Spade - Queen/Spade - Jack/Spade - Ten/Spade"}));

  // StartRoutine has already taken the first step, so 31 frames make 32 steps and the next one
  // brings the report.
  game.Step(31);
  EXPECT_TRUE(screen.reports.empty());
  game.Step();
  EXPECT_EQ(screen.reports.size(), 1u);
  game.Step(2);

  ASSERT_EQ(screen.reports.size(), 1u);
  const HoldTotals& totals = screen.reports.front();
  EXPECT_EQ(totals.back().hold, kHoldAll);
  EXPECT_EQ(totals.back().total, 980 * 4000);
  EXPECT_TRUE(std::ranges::is_sorted(totals, {}, &HoldTotal::total));

  std::set<HoldPattern> holds;
  float sum = 0;
  for (const auto& [hold, total] : totals) {
    holds.insert(hold);
    sum += total;
  }
  EXPECT_EQ(holds.size(), 32u);
  // The 5 is the bet: this average is per unit bet, unlike the threaded trainer's WinPerc.
  EXPECT_FLOAT_EQ(Trainer::winPerc(), sum / (5 * 32000));
}

TEST(SteppedTrainer, WaitsForTheCensusWithoutCountingTheFramesItWaits) {
  Driver game;
  Screen& screen = *game.Find("UIRoot")->Add<Screen>();
  // The one worker is busy, so the census waits its turn.
  ThreadHelper::SetMaxThreads(1);
  std::promise<void> release;
  ThreadHelper::Spawn([busy = release.get_future().share()] { busy.wait(); });
  const auto paytable = Paytables::Create("PTJacksOrBetter");
  screen.StartRoutine(Trainer::checkOdds(RestOfDeck(*paytable, kRoyal), kRoyal, &screen, paytable, 1));
  // Forty frames exceed a whole run, so a trainer that counted waiting frames would have reported
  // by now.
  game.Step(40);
  EXPECT_TRUE(screen.reports.empty());
  EXPECT_EQ(DrawCensus::Find(paytable), nullptr);

  release.set_value();
  ThreadHelper::JoinAll();
  ASSERT_NE(DrawCensus::Find(paytable), nullptr);
  // The start and the forty frames counted for nothing, so the full 33 steps are still to come.
  game.Step(32);
  EXPECT_TRUE(screen.reports.empty());
  game.Step();
  ASSERT_EQ(screen.reports.size(), 1u);
  EXPECT_EQ(screen.reports.front().back().hold, kHoldAll);
}

/// Set while a machine's row cannot be read.
std::atomic<bool> rowFails = true;

// Once the flag is cleared the rule matches no hand, so the row changes no pay. The flag is atomic
// because a worker may read it while the test's thread writes it.
bool FailsWhileRowFails(const PreparedHand& /*hand*/) {
  if (rowFails) throw std::runtime_error("the row cannot be read");
  return false;
}

/// Jacks or Better under a name of its own, with a first row that pays nothing and fails while `rowFails`.
std::shared_ptr<const Paytable> MachineWithAFailingRow() {
  auto machine = std::make_shared<Paytable>(*Paytables::Create("PTJacksOrBetter"));
  machine->className = "PTFailingRow";
  const CardCombination failing{.className = "CCFailing", .combinationName = "FAILING", .rule = &FailsWhileRowFails};
  machine->rows.insert(machine->rows.begin(), PaytableRow{.cc = failing});
  return machine;
}

TEST(SteppedTrainer, TakesACensusThatFailedAgainForTheNextRun) {
  Driver game;
  game.ExpectError("the row cannot be read");
  Screen& screen = *game.Find("UIRoot")->Add<Screen>();
  const auto machine = MachineWithAFailingRow();
  const auto run = [&] {
    return screen.StartRoutine(Trainer::checkOdds(RestOfDeck(*machine, kRoyal), kRoyal, &screen, machine, 1));
  };
  const RoutineId failing = run();
  game.WaitInRealTime([&] { return !screen.IsRunning(failing); });
  EXPECT_EQ(game.errors.size(), 1u);

  // The same machine object is used again, so the second run can succeed only if the failed census
  // was not kept.
  rowFails = false;
  run();
  game.WaitInRealTime([&] { return !screen.reports.empty(); });
  EXPECT_EQ(screen.reports.front().back().hold, kHoldAll);
  EXPECT_EQ(game.errors.size(), 1u);
}

TEST(SteppedTrainer, DoesNotReportToADestroyedScreen) {
  Driver game;
  Screen* host = game.Find("UIRoot")->Add<Screen>();
  Screen* screen = game.Find("UIRoot")->Add<Screen>();
  // The routine lives on host, so destroying screen removes the listener without stopping the run.
  host->StartRoutine(CheckRoyal(screen, 1));
  screen->Destroy();
  game.Step(33);
  EXPECT_GT(Trainer::winPerc(), 0);
}

TEST(SteppedTrainer, EqualTotalsEndInAFixedOrder) {
  const auto holds = VPTrainer::GetAllCombines();
  HoldTotals totals{{holds[0], 7}, {holds[1], 7}, {holds[2], 1}, {holds[3], 7}};
  Trainer::Quicksort(totals, 0, 3);
  // Both bounds are inclusive. Equal totals do not keep their input order: the 1 comes first, then
  // the sevens of holds 3, 0 and 1.
  EXPECT_EQ((std::array{totals[0].hold, totals[1].hold, totals[2].hold, totals[3].hold}),
            (std::array{holds[2], holds[3], holds[0], holds[1]}));
}

TEST(SteppedTrainer, ShuffleReachesEveryOrderEquallyOften) {
  RandomHelper::Seed(4);
  std::map<std::vector<int>, int> timesSeen;
  for (int round = 0; round < 24'000; ++round) {
    std::vector deck{0, 1, 2, 3};
    Trainer::ShuffleDeck(deck);
    ++timesSeen[deck];
  }
  // An order never seen would have no entry to fail the loop below, so the number of orders is
  // checked as well.
  EXPECT_EQ(timesSeen.size(), 24u);
  // 24 orders in 24,000 rounds give 1000 each on average. The standard deviation is about 31, so
  // 130 leaves room for more than four of them.
  for (const auto& [order, times] : timesSeen) EXPECT_NEAR(times, 1000, 130);
}

}  // namespace
}  // namespace tindlewick
