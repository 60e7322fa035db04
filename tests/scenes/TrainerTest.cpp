#include <gmock/gmock.h>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "poker/paytables/Paytables.h"
#include "poker/trainers/VPTrainer.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

/// All 32 holds in ascending order of total, `best` last with 1000.
HoldTotals TotalsWithBest(const HoldPattern& best) {
  HoldTotals totals;
  for (const HoldPattern& hold : VPTrainer::GetAllCombines()) {
    if (hold != best) totals.push_back({hold, 0});
  }
  totals.push_back({best, 1000});
  return totals;
}

TableCore& Table() {
  if (auto* single = World::I().FindComponent<GameCore>()) return *single;
  return *World::I().FindComponent<GameCoreMulti>();
}

class EachTable : public testing::TestWithParam<int> {};

TEST_P(EachTable, PointingAtTheVerdictShowsTheBestHoldOnTheTable) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", GetParam(),
                               [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }));
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  const Hand finalHand = game.HandsOnShow().front();
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::TrainerTooltipShowCounter), 1);

  const Vec2 panel = MiddleOf(app.Find("Trainer/NotOptimal"));
  app.Press(panel);
  app.Step();
  for (const UICard* card : World::I().FindComponents<UICard>()) {
    if (!card->isMainCard) continue;
    const bool held = Table().trainerCardsHolded[card->index];
    EXPECT_EQ(card->IsFaceUp(), held);
    if (held) {
      EXPECT_EQ(card->Shown(), Table().dealHand[card->index]);
    }
  }
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::TrainerTooltipShowCounter), 999);
  EXPECT_FALSE(app.Sees("Trainer/NotOptimal/ToolTip"));
  app.Release(panel);
  app.Step();
  EXPECT_EQ(game.HandsOnShow().front(), finalHand);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachTable, testing::Values(0, 5));

/// The least opacity of anything drawn on or below the node.
float LeastOpacity(std::string_view path) {
  float least = 1;
  for (const Node* node : Sight::Find(path)->Subtree(false)) {
    if (const auto* graphic = node->Get<Graphic>()) least = std::min(least, graphic->color.a);
  }
  return least;
}

TEST(MultiTable, ADealWhileTheVerdictIsPointedAtLeavesWhatComesLaterInSight) {
  Driver app(
      ScenesGame::Table("PTJacksOrBetter", 5, [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }));
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  app.Wait(4);
  ASSERT_TRUE(app.Sees("Message"));
  const Vec2 panel = MiddleOf(app.Find("Trainer/NotOptimal"));
  app.Press(panel);
  app.Step();
  EXPECT_EQ(LeastOpacity("Trainer"), 0);
  EXPECT_EQ(LeastOpacity("Message"), 0);

  // A second finger deals, and the first lifts from where the panel was.
  const Vec2 deal = MiddleOf(app.Find("Deal/Button"));
  app.Press(deal, 1);
  app.Release(deal, 1);
  app.Release(panel);
  app.WaitUntil([] { return Table().dealButtonText->text == "DRAW" && Table().dealButton->interactable; });
  EXPECT_EQ(game.HandsOnShow().front(), Table().dealHand);
  game.Draw();
  game.WaitForTrainer();
  app.Wait(4);
  ASSERT_TRUE(app.Sees("Trainer"));
  EXPECT_EQ(LeastOpacity("Trainer"), 1);
  ASSERT_TRUE(app.Sees("Message"));
  EXPECT_EQ(LeastOpacity("Message"), 1);
}

TEST(SingleTable, PointingAtALateVerdictLeavesTheDoubleUpCardsAlone) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  game.PlayUntilWin();
  app.Tap("Buttons/Double");
  app.Step();
  auto& single = static_cast<GameCore&>(Table());
  const Hand doubleUp = single.HandOnTable();
  single.ShowTrainerCards();
  single.HideTrainerCards();
  for (const UICard* card : World::I().FindComponents<UICard>()) {
    if (!card->isMainCard) continue;
    EXPECT_EQ(card->Shown(), doubleUp[card->index]) << card->index;
    EXPECT_EQ(card->IsFaceUp(), card->index == 0) << card->index;
  }
}

TEST(SingleTable, AVerdictStillToComeAtADoubleUpNeverShows) {
  Driver app(
      ScenesGame::Table("PTJacksOrBetter", 0, [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }));
  ScenesGame game(app);
  game.PlayUntilWin();
  auto& single = static_cast<GameCore&>(Table());
  // The verdict of the hand just played is still being worked out when DOUBLE is pressed.
  single.isWaitingForTrainer = true;
  app.Tap("Buttons/Double");
  app.Step();
  EXPECT_FALSE(single.isWaitingForTrainer);
  // And one that arrives all the same, before or after the pick, waits for the end of a round.
  single.TrainerDone(TotalsWithBest({true, true}));
  app.Step();
  EXPECT_FALSE(app.Sees("Trainer"));
  app.Tap("Cards/Card2");
  single.TrainerDone(TotalsWithBest({true, true}));
  app.WaitUntil([&] { return single.IsIdle(); });
  EXPECT_FALSE(app.Sees("Trainer"));
}

TEST(SingleTable, TheSixthHintToPointAtTheVerdictIsTheLast) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] {
    Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1);
    Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerTooltipShowCounter, 4);
  }));
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  EXPECT_TRUE(app.Sees("Trainer/NotOptimal/ToolTip"));
  do game.PlayUntilNotOptimal();
  while (Engine::I().Stored().GetInt(PlayerPrefKeys::TrainerTooltipShowCounter) < 6);
  EXPECT_FALSE(app.Sees("Trainer/NotOptimal/ToolTip"));
}

TEST(SingleTable, OptimalHoldsAreCountedInARowFromTheSecond) {
  Driver app(
      ScenesGame::Table("PTJacksOrBetter", 0, [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }));
  ScenesGame game(app);
  int inARow = 0;
  for (int round = 0; round < 300 && inARow < 2; ++round) {
    game.Deal();
    game.WaitForTrainer();
    // Holds what the trainer found best.
    for (int i = 0; i < kHandSize; ++i) {
      if (Table().combinationDictionary.back().hold[i]) game.TapCard(i);
    }
    game.Draw();
    app.Step();
    ASSERT_TRUE(app.Sees("Trainer/Optimal1") || app.Sees("Trainer/Optimal2"));
    ++inARow;
    const std::string holder = app.Sees("Trainer/Optimal1") ? "Trainer/Optimal1" : "Trainer/Optimal2";
    EXPECT_EQ(app.Sees(holder + "/Row"), inARow >= 2);
    if (inARow >= 2) {
      EXPECT_EQ(app.TextOf(holder + "/Row/Count"), "2 IN A ROW");
    }
  }
}

}  // namespace
}  // namespace tindlewick
