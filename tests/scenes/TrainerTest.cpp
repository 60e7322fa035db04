/*
 * Rounds are played with the trainer switched on to check when its verdict appears, what pointing
 * at it shows and how its hints and runs of optimal holds are counted. The trainer works across
 * app steps while the round goes on, so the report can arrive before or after the draw, and
 * isWaitingForTrainer tells which. Several tests aim for the late report: QuickTableWithTrainer
 * speeds up the cards, DrawBeforeTheVerdict finds a fitting round and returns its dealt hand, and
 * ExpectVerdictOn compares the verdict's small cards with that hand.
 */
#include <gmock/gmock.h>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/trainers/DrawCensus.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/game/UICardTrainer.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

// The parameter is the number of hands passed to ScenesGame::Table; 0 selects the single-hand
// table.
class EachTable : public testing::TestWithParam<int> {};

TEST_P(EachTable, PointingAtTheVerdictShowsTheBestHoldOnTheTable) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", GetParam(),
                               [] { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }));
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  // Taken before the press, because pointing replaces the drawn cards on the table and lifting the
  // finger has to bring exactly these back.
  const Hand finalHand = game.HandsOnShow().front();
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::TrainerTooltipShowCounter), 1);

  const Vec2 panel = MiddleOf(app.Find("Trainer/NotOptimal"));
  app.Press(panel);
  app.Step();
  for (const UICard* card : World::I().FindComponents<UICard>()) {
    // The best hold is shown on the main hand, so cards of the extra rows are passed over.
    if (!card->isMainCard) continue;
    const bool held = TheTable().trainerCardsHolded[card->index];
    EXPECT_EQ(card->IsFaceUp(), held);
    if (held) {
      EXPECT_EQ(card->Shown(), TheTable().dealHand[card->index]);
    }
  }
  // Pointing once moves the count from 1 to 999, which puts an end to the hint.
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::TrainerTooltipShowCounter), 999);
  EXPECT_FALSE(app.Sees("Trainer/NotOptimal/ToolTip"));
  app.Release(panel);
  app.Step();
  EXPECT_EQ(game.HandsOnShow().front(), finalHand);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachTable, testing::Values(0, 5));

/// The least opacity of anything drawn on or below the node.
float LeastOpacity(std::string_view path) {
  // Starting at 1 makes a subtree without graphics count as fully opaque. One faded graphic is
  // enough to lower the result, so a result of 1 means that nothing below the node is faded.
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
  // The message needs time to appear. It has to be in sight before the press, or its fading would
  // prove nothing.
  app.Wait(4);
  ASSERT_TRUE(app.Sees("Message"));
  const Vec2 panel = MiddleOf(app.Find("Trainer/NotOptimal"));
  app.Press(panel);
  app.Step();
  EXPECT_EQ(LeastOpacity("Trainer"), 0);
  EXPECT_EQ(LeastOpacity("Message"), 0);

  // A second finger deals, and the first lifts from where the panel was.
  const Vec2 deal = MiddleOf(app.Find("Deal/Button"));
  // Finger 1 deals while the first finger is still down on the panel, so the release that normally
  // ends the pointing comes after the new round has begun. The table must still show the new
  // cards, and the next verdict and message must come back at full opacity.
  app.Press(deal, 1);
  app.Release(deal, 1);
  app.Release(panel);
  app.WaitUntil([] { return TheTable().dealButtonText->text == "DRAW" && TheTable().dealButton->interactable; });
  EXPECT_EQ(game.HandsOnShow().front(), TheTable().dealHand);
  game.Draw();
  game.WaitForTrainer();
  app.Wait(4);
  ASSERT_TRUE(app.Sees("Trainer"));
  EXPECT_EQ(LeastOpacity("Trainer"), 1);
  ASSERT_TRUE(app.Sees("Message"));
  EXPECT_EQ(LeastOpacity("Message"), 1);
}

/// The single-hand table with the trainer on and the fastest cards, so that a round can be played out before the
/// trainer has valued all 32 holds.
DriverOptions QuickTableWithTrainer() {
  return ScenesGame::Table("PTJacksOrBetter", 0, [] {
    Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1);
    Engine::I().Stored().SetInt(PlayerPrefKeys::GameSpeed, 3);
  });
}

/// Plays until a round that `wanted` accepts is drawn while its trainer is still at work; the dealt cards as they
/// showed.
Hand DrawBeforeTheVerdict(Driver& app, ScenesGame& game, const std::function<bool()>& wanted) {
  // The census for the current paytable has to exist first, so that the rounds race against the
  // valuing of holds alone.
  app.WaitInRealTime([] { return DrawCensus::Find(GameCore::CurrentPaytable) != nullptr; });
  for (int round = 0; round < 200; ++round) {
    game.Deal();
    // The hand is read before the draw replaces cards, as the later verdict refers to the dealt
    // ones.
    const Hand dealt = game.HandsOnShow().front();
    game.HoldPairs();
    game.Draw();
    // Still waiting after the draw means that the report is late, as wanted. Otherwise the round
    // is let go once its report is in, and after 200 such rounds the helper throws.
    if (TheTable().isWaitingForTrainer && wanted()) return dealt;
    game.WaitForTrainer();
  }
  throw std::runtime_error("the trainer always reported before the draw ended");
}

/// The small cards of the not-optimal verdict are the dealt cards that the best hold keeps.
void ExpectVerdictOn(Driver& app, const Hand& dealt) {
  // Whether the held pairs were the best hold depends on the deal. An optimal verdict shows no
  // small cards to compare, so there is nothing to check.
  if (!app.Sees("Trainer/NotOptimal")) return;
  for (int i = 0; i < kHandSize; ++i) {
    const Card::Value shown =
        app.Find("Trainer/NotOptimal/Cards/Card" + std::to_string(i + 1))->Get<UICardTrainer>()->cardValue;
    // Nothing marks a place whose card the best hold throws away.
    if (shown != Card::Value::Nothing) {
      EXPECT_EQ(shown, dealt[i].value) << i;
    }
  }
}

TEST(SingleTable, AVerdictDueAtADoubleUpShowsOnceTheDoubleUpEnds) {
  Driver app(QuickTableWithTrainer());
  ScenesGame game(app);
  // The round must also have won, because the double-up is offered on a win.
  const Hand dealt = DrawBeforeTheVerdict(app, game, [&] { return game.PayOnShow() > 0; });
  app.Tap("Buttons/Double");
  // The report comes while the double-up's cards lie on the table.
  app.WaitUntil([] { return !TheTable().isWaitingForTrainer; });
  app.Step();
  // The report is in but must stay hidden until the chosen card has ended the double-up and the
  // table is idle.
  EXPECT_FALSE(app.Sees("Trainer"));
  app.Tap("Cards/Card2");
  app.WaitUntil([] { return TheTable().IsIdle(); });
  app.Step();
  ASSERT_TRUE(app.Sees("Trainer"));
  ExpectVerdictOn(app, dealt);
}

TEST(SingleTable, AVerdictDueDuringTheColumnSweepShowsAtOnce) {
  Driver app(QuickTableWithTrainer());
  ScenesGame game(app);
  const Hand dealt = DrawBeforeTheVerdict(app, game, [] { return true; });
  app.Tap("Buttons/Bet5");
  app.WaitUntil([] { return !TheTable().isWaitingForTrainer; });
  // This confirms that the report came before the sweep dealt a new round; after a deal the
  // verdict would belong to an older hand.
  ASSERT_FALSE(TheTable().hasDealed);
  app.Step();
  EXPECT_TRUE(app.Sees("Trainer"));
  ExpectVerdictOn(app, dealt);
}

TEST(SingleTable, TheSixthHintToPointAtTheVerdictIsTheLast) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] {
    Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1);
    // From a stored 4, the next verdict still shows its hint. The loop then plays at least one
    // more verdict, and once the count has reached 6 the hint is gone.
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
      // The last entry is the best hold, and it can be read here because the report has been
      // waited for. Tapping its cards before the draw makes the round optimal.
      if (TheTable().combinationDictionary.back().hold[i]) game.TapCard(i);
    }
    game.Draw();
    app.Step();
    ASSERT_TRUE(app.Sees("Trainer/Optimal1") || app.Sees("Trainer/Optimal2"));
    // A round either lengthens the run or stops the test at the assertion above, so the loop ends
    // after two optimal rounds.
    ++inARow;
    const std::string holder = app.Sees("Trainer/Optimal1") ? "Trainer/Optimal1" : "Trainer/Optimal2";
    // One optimal hold is no run yet, so the row of the count stays hidden until the second, when
    // it reads 2 IN A ROW.
    EXPECT_EQ(app.Sees(holder + "/Row"), inARow >= 2);
    if (inARow >= 2) {
      EXPECT_EQ(app.TextOf(holder + "/Row/Count"), "2 IN A ROW");
    }
  }
}

}  // namespace
}  // namespace tindlewick
