#include <fmt/format.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/Combinations.h"
#include "rulebook/rules/HandNames.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"

// What the scene tables look like at the three shapes of window: the single-hand table's verdict, bar and disabled
// buttons, and the multi-hand table's pay badges and win pills.

namespace tindlewick {
namespace {

const Vec2 kWindows[] = {{1334, 750}, {1624, 750}, {1024, 768}};

void TrainerOn() { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Rect Around(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Inside(const Rect& inner, const Rect& outer) { return Around(inner, outer) == outer; }

Color ColorOf(std::string_view path) { return Sight::Find(path)->Get<Graphic>()->color; }

TEST(SingleTable, TheVerdictStandsBesideThePaysWhileTheTrainerIsOn) {
  Driver app(ScenesGame::Table(MachineWithRows(15), 0, [] {
    TrainerOn();
    GameCore::coins = 987'654'321'098;
  }));
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  // Beside a row near the top, one near the bottom, and with no row.
  for (const std::size_t row : {std::size_t{0}, std::size_t{14}, std::size_t{99}}) {
    auto& single = static_cast<GameCore&>(TheTable());
    single.currentCombination = row < 15 ? GameCore::CurrentPaytable->rows[row].cc : Combinations::CCNone;
    // Shown anew, it pops up while it is placed.
    single.uiTrainer->Hide();
    single.ShowTrainerFeedback();
    app.Wait(0.5);
    for (const Vec2 window : kWindows) {
      app.Resize(window);
      app.Step(2);
      const Rect verdict = app.Find("Trainer")->WorldBounds();
      const Rect paytable = app.Find("Top/Paytable")->WorldBounds();
      EXPECT_GT(verdict.min.x, paytable.max.x) << window.x << " by row " << row;
      EXPECT_LE(verdict.max.x, window.x);
      EXPECT_GE(verdict.min.y, paytable.min.y - 1) << window.x << " by row " << row;
      EXPECT_LE(verdict.max.y, paytable.max.y + 1) << window.x << " by row " << row;
    }
  }
  // Without the trainer the paytable takes the verdict's place again from the next deal on.
  const Rect verdict = app.Find("Trainer")->WorldBounds();
  Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 0);
  game.Deal();
  EXPECT_GE(app.Find("Top/Paytable")->WorldBounds().max.x, verdict.max.x);
}

TEST(SingleTable, TheBarSpreadsItsButtonsEvenlyFromMenuToDeal) {
  Driver app(ScenesGame::Table());
  app.Step();
  for (const Vec2 window : kWindows) {
    app.Resize(window);
    app.Step(2);
    std::vector<Rect> buttons;
    for (const char* name : {"Menu", "Options", "BuyCoins", "Credits", "Bet1", "Bet5", "Deal/Button"}) {
      buttons.push_back(app.Find(std::string("Buttons/") + name)->WorldBounds());
    }
    const float firstGap = buttons[1].min.x - buttons[0].max.x;
    EXPECT_GT(firstGap, 0) << window.x;
    for (std::size_t i = 1; i < buttons.size(); ++i) {
      EXPECT_NEAR(buttons[i].min.x - buttons[i - 1].max.x, firstGap, 1.5f) << window.x << " before button " << i;
    }
  }
}

TEST(SingleTable, DuringTheDoubleUpDealHasNoGlowAndTheGearFadesLikeTheLabels) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  game.PlayUntilWin();
  app.Wait(0.5);
  EXPECT_TRUE(app.Sees("Deal/Blink"));
  const Color enabledGear = ColorOf("Options/Icon");
  app.Tap("Buttons/Double");
  app.Wait(0.5);
  EXPECT_FALSE(app.Sees("Deal/Blink"));
  EXPECT_EQ(ColorOf("Options/Icon"), ColorOf("Menu/Label"));
  EXPECT_LT(ColorOf("Options/Icon").a, enabledGear.a);
  app.Tap("Cards/Card2");
  app.WaitUntil([] { return TheTable().IsIdle(); });
  app.Wait(0.5);
  EXPECT_TRUE(app.Sees("Deal/Blink"));
  EXPECT_EQ(ColorOf("Options/Icon"), enabledGear);
}

TEST(MultiTable, OnA4To3ScreenThePayBadgesGrowClearOfTheHandsAndTheVerdict) {
  DriverOptions options = ScenesGame::Table(MachineWithRows(15), 10, TrainerOn);
  options.screenSize = {1024, 768};
  Driver app(options);
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  std::vector<Rect> others = {app.Find("TrainerCanvas/Trainer")->WorldBounds()};
  for (const UICard* card : World::I().FindComponents<UICard>()) {
    if (card->GetNode()->IsActiveInHierarchy()) others.push_back(card->GetNode()->WorldBounds());
  }
  const std::vector<Node*> badges = app.FindAll("Pays/Badge");
  ASSERT_EQ(badges.size(), 15u);
  for (const Node* badge : badges) {
    const Node* name = badge->Require("Lines/Name");
    const float pixelsPerUnit = name->WorldBounds().Size().y / name->Size().y;
    EXPECT_GE(name->Get<Text>()->fontSize * pixelsPerUnit, 13) << name->Get<Text>()->text;
    const Rect bounds = badge->WorldBounds();
    EXPECT_GE(bounds.min.x, 0);
    EXPECT_LE(bounds.max.x, 1024);
    EXPECT_GE(bounds.min.y, 0);
    for (const Rect& other : others) EXPECT_FALSE(Overlap(bounds, other)) << name->Get<Text>()->text;
  }
}

/// The longest name that a pill can show, with a pay of four digits: the widest pill there is.
void ShowTheWidestWinOn(UIHand& hand) {
  std::string_view longest;
  for (const auto& [display, shown] : HandNames::namesLowerCase()) {
    if (shown.size() > longest.size()) longest = display;
  }
  hand.SetHandResult(std::string(longest), 4000, 4);
  hand.ShowPaytableModule(0, false);
}

std::vector<Rect> BoundsOfCards() {
  std::vector<Rect> cards;
  for (const UICard* card : World::I().FindComponents<UICard>()) {
    if (card->GetNode()->IsActiveInHierarchy()) cards.push_back(card->GetNode()->WorldBounds());
  }
  return cards;
}

/// Opens the table of `hands` hands in a window of that size with the widest win on every small hand, and checks that
/// each pill and pay badge lies clear of what it must not hide. Gives the room between the block of hands and the
/// columns of pays, in units of the canvas.
float CheckPillsAndPaysAt(int hands, Vec2 window) {
  DriverOptions options = ScenesGame::Table(MachineWithRows(15), hands, TrainerOn);
  options.screenSize = window;
  Driver app(options);
  ScenesGame game(app);
  game.PlayUntilNotOptimal();
  const auto& table = static_cast<GameCoreMulti&>(TheTable());
  for (const Handle<UIHand>& row : table.ExtraRows()) ShowTheWidestWinOn(*row);
  app.Step(2);
  const std::string shape = fmt::format("{} hands at {}x{}", hands, window.x, window.y);
  const std::vector<Rect> cards = BoundsOfCards();
  std::vector<Rect> taken = cards;
  for (const Handle<UIHand>& row : table.ExtraRows()) {
    const Node* pill = row->paytableModule->GetNode();
    EXPECT_TRUE(pill->IsActiveInHierarchy()) << shape;
    const Rect bounds = pill->WorldBounds();
    for (const Rect& other : taken) EXPECT_FALSE(Overlap(bounds, other)) << shape;
    EXPECT_FALSE(Overlap(bounds, table.uiMessage->GetNode()->WorldBounds())) << shape;
    EXPECT_TRUE(Inside(pill->Require("Line")->WorldBounds(), bounds)) << shape;
    taken.push_back(bounds);
  }
  for (const char* other : {"MainHand/Badge", "TrainerCanvas/Trainer", "GameCoreMulti/Bar"}) {
    taken.push_back(app.Find(other)->WorldBounds());
  }
  std::optional<Rect> columns[2];
  for (const Handle<UIPaytableModule>& badge : table.gamePaytable->Modules()) {
    const Rect bounds = badge->GetNode()->WorldBounds();
    EXPECT_GE(bounds.min.x, 0) << shape;
    EXPECT_LE(bounds.max.x, window.x) << shape;
    for (const Rect& other : taken) EXPECT_FALSE(Overlap(bounds, other)) << shape;
    std::optional<Rect>& column = columns[badge->GetNode()->Parent() == table.gamePaytable->rightContainer.Get()];
    column = column ? Around(*column, bounds) : bounds;
  }
  Rect block = cards.front();
  for (const Rect& card : cards) block = Around(block, card);
  const Node* mainHand = table.uiMainHand->GetNode();
  const float unitsPerPixel = mainHand->Size().x / mainHand->WorldBounds().Size().x;
  const float gap = (block.min.x - columns[0]->max.x) * unitsPerPixel;
  EXPECT_GT(gap, 0) << shape;
  EXPECT_NEAR((columns[1]->min.x - block.max.x) * unitsPerPixel, gap, 1) << shape;
  return gap;
}

class EachTableSize : public testing::TestWithParam<int> {};

TEST_P(EachTableSize, ThePillsLieClearOfTheCardsAndThePaysStandBesideTheHands) {
  // Each window is a start of its own, as a table lays its pays out when it opens; the children write down the gaps.
  const std::string gaps = fmt::format("{}pays-{}-{}", testing::TempDir(), GetParam(), getpid());
  for (const Vec2 window : kWindows) {
    InOwnProcess([&] {
      std::ofstream(gaps, std::ios::app) << window.x / window.y << ' ' << CheckPillsAndPaysAt(GetParam(), window)
                                         << '\n';
    });
  }
  std::ifstream written(gaps);
  std::optional<float> wideGap;
  float shape = 0;
  float gap = 0;
  int shapes = 0;
  for (; written >> shape >> gap; ++shapes) {
    // A wide window keeps the pays as near the hands as 16:9 does; a 4:3 one lets them grow inwards.
    if (shape < 1.7f) continue;
    if (!wideGap) wideGap = gap;
    EXPECT_NEAR(gap, *wideGap, 1) << "at " << shape << " to 1";
  }
  EXPECT_EQ(shapes, std::size(kWindows));
  std::remove(gaps.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachTableSize, testing::Values(3, 5, 10));

}  // namespace
}  // namespace tindlewick
