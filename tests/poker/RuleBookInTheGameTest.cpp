#include <gmock/gmock.h>

#include "data/player/PlayerGOD.h"
#include "engine/scene/Component.h"
#include "framework/MessageManger.h"
#include "frontend/table/VPGameMainBase.h"
#include "helpers/ThreadHelper.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "rulebook/trainers/DrawCensus.h"
#include "rulebook/trainers/Trainer.h"
#include "services/analytics/AnalyticsTokens.h"
#include "support/Driver.h"
#include "support/PanelGame.h"
#include "support/PokerDeals.h"

namespace tindlewick {
namespace {

TEST(Paytables, KeepTheDealTokensOfTheirCreation) {
  AnalyticsTokens::Set({{"HANDS_PLAYED_2_WAYS_ROYAL", "abc123"}, {"MULTI_HANDS_PLAYED_2_WAYS_ROYAL", "def456"}});
  const auto earlier = Paytables::Create("PT2WaysRoyal");
  AnalyticsTokens::Set({});

  EXPECT_EQ(earlier->dealTrackingID, "abc123");
  EXPECT_EQ(earlier->dealTrackingIDMulti, "def456");
  EXPECT_EQ(Paytables::Create("PT2WaysRoyal")->dealTrackingID, "HANDS_PLAYED_2_WAYS_ROYAL");
}

TEST(SelfTest, TestsTwentySevenMachinesAndFindsEveryRow) {
  Driver game;
  game.otherLogLines.clear();
  game.Show("<node name='Tester'><AITester/></node>");
  game.Step(2);

  EXPECT_THAT(game.errors, testing::IsEmpty());
  const std::vector<std::string>& lines = game.otherLogLines;
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines.front(), "Testing Paytable: PTJacksOrBetter");
  EXPECT_EQ(lines.back(), "Testing Paytable: PT2WaysRoyal");
}

/// What the hand pays on this machine at this bet, from the rules alone.
int PayOf(const Paytable& machine, const Hand& hand, int bet = 1) {
  const PaytableRow* row = machine.FindRow(PreparedHand(SortOutWildCards(hand)));
  return row ? row->PayFor(bet) : 0;
}

/// A table of another machine beside the open one. In every frame it gives the shared detector its machine and
/// classifies a hand of its own there, as the front lets any caller do, while its trainer values one hold.
struct OtherTable final : Component, TrainerListener {
  static constexpr Hand kFullHouse = ParseHand("WS 5H 5C 9D 9H");
  static constexpr Hand kFourDeuces = ParseHand("WS WH WC WD 9S");

  void OnStart() override {
    DrawCensus::Get(machine);
    StartRoutine(Trainer::checkOdds(RestOfDeck(*machine, kFourDeuces), kFourDeuces, this, machine, 1));
  }
  void OnUpdate() override {
    HandDetector& detector = HandDetector::instance();
    const auto lock = detector.Lock();
    detector.SetPaytable(machine);
    wrong += detector.GetHandCombinationID(kFullHouse) != "CCFullHouse";
    ++frames;
  }
  void TrainerDone(const HoldTotals& totals) override { best = totals.back(); }

  std::shared_ptr<const Paytable> machine = Paytables::Create("PTDeucesWild");
  int frames = 0;
  int wrong = 0;
  std::optional<HoldTotal> best;
};

/// Hears the answers of the open table's trainer.
struct TrainerAnswers final : Trackable {
  static HandlerTable<TrainerAnswers> Handlers() { return {{&TrainerAnswers::Keep, VPGameEvent::TrainerDone}}; }
  TrainerAnswers() { MessageManger::I().AddEvent(this); }
  ~TrainerAnswers() { MessageManger::I().RemoveEvent(this); }
  void Keep(const TrainerResult& result) { last = result; }

  std::int64_t TotalOfHoldingAll() const {
    constexpr HoldPattern kAll{true, true, true, true, true};
    return std::ranges::find(last.value().AllResult, kAll, &TrainerResult::Entry::A)->B;
  }

  std::optional<TrainerResult> last;
};

// A panel table of Jacks or Better plays while a table of Deuces Wild classifies and trains in the same frames: each
// pays, and each trainer values a hand, by its own machine. Deuces Wild pays nothing below three of a kind.
TEST(TwoTablesThreaded, EachClassifiesAndTrainsOnItsOwnMachine) {
  Driver app(PanelGame::Regular([] {
    PlayerGOD::w().IsActiveTrainer = true;
    PlayerGOD::w().LucklyTimes = 0;
  }));
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1);
  const Paytable& jacks = *VPGameMainBase::CurrentPaytable;
  ASSERT_EQ(jacks.className, "PTJacksOrBetter");
  OtherTable& other = *app.Find("UIRoot")->Add<OtherTable>();
  const Paytable& deuces = *other.machine;
  TrainerAnswers answers;

  // Until the two machines have valued both a dealt and a drawn hand differently a few times.
  int dealtDiffer = 0;
  int drawnDiffer = 0;
  for (int round = 0; round < 100 && (dealtDiffer < 3 || drawnDiffer < 3); ++round) {
    answers.last.reset();
    game.Deal();
    ThreadHelper::JoinAll();
    app.WaitUntil([&] { return answers.last.has_value(); });
    const Hand dealt = game.HandsOnShow().back();
    EXPECT_EQ(answers.TotalOfHoldingAll(), 1000 * PayOf(jacks, dealt)) << round;
    dealtDiffer += PayOf(deuces, dealt) != PayOf(jacks, dealt);

    game.HoldPairs();
    const std::int64_t before = Coins();
    game.Draw();
    const Hand drawn = game.HandsOnShow().back();
    EXPECT_EQ(Coins() - before, PayOf(jacks, drawn)) << round;
    drawnDiffer += PayOf(deuces, drawn) != PayOf(jacks, drawn);
  }
  EXPECT_GE(dealtDiffer, 3);
  EXPECT_GE(drawnDiffer, 3);

  app.WaitUntil([&] { return other.best.has_value(); });
  // With the nine or without, four deuces stay four deuces.
  EXPECT_THAT(std::span(other.best->hold).first(4), testing::Each(true));
  EXPECT_EQ(other.best->total, Trainer::kKeptDraws * PayOf(deuces, OtherTable::kFourDeuces));
  EXPECT_GT(other.frames, 0);
  EXPECT_EQ(other.wrong, 0);
}

}  // namespace
}  // namespace tindlewick
