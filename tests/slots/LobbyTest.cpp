/*
 * Opens the lobby's map of machines over tables of different lengths and checks its paging, its
 * stored page and its top bar. Open stores a page number and loads a generated table before the
 * map appears, since the map takes both when it opens. One test goes on into a machine and back,
 * following the shared screen entry that is lent to the machine meanwhile.
 */
#include <gmock/gmock.h>

#include "data/player/PJSwapValue.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "slots/lobby/SlotsDefine.h"
#include "slots/lobby/SlotsLevelMapUICtrl.h"
#include "slots/lobby/SlotsTopBarUI.h"
#include "support/PanelGame.h"
#include "support/SampleSlots.h"
#include "support/SampleSlotsGame.h"

namespace tindlewick {
namespace {

// A copy, because opening a machine overwrites the shared entry and the test needs its first value
// to compare with.
const GameAsset kMultiHand = UITypeDefine::MultiVPGameMain;

/// `count` machines, all of them the sample.
WorkbookWriter Levels(int count) {
  std::vector<ExcelReadCode::SlotsLevelConfig> rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Level numbers start at 7 and names at M1, so the second row has id 2, level 8 and name M2.
    // The test that opens a machine expects just these.
    rows.push_back({i + 1, 7 + i, "", "M" + std::to_string(i + 1), "Slots/Prefab/GameMain/LuckySlots", ""});
  }
  return WorkbookWriter().Rows(rows);
}

class SlotsLobby : public testing::Test {
 protected:
  void Open(int machines, int storedPage = 1) {
    PanelGame(app).ReachLobby();
    PlayerGOD::w().LevelMapLastPage = storedPage;
    std::map<std::string, WorkbookWriter> books;
    // With no machines the table itself is left out, which is a different case from a table
    // without rows.
    if (machines > 0) books.emplace("GameLevelConfigs", Levels(machines));
    SampleSlots::Use(std::move(books));
    UIManager::I().OpenUI(SlotsDefine::SlotsLevelMapUI);
    app.Step(2);
    map = app.Find("SlotsLevelMapUI")->Get<SlotsLevelMapUICtrl>();
  }
  // Counts the tiles of all pages, not just the visible one: nine machines give nine while page 1
  // is showing.
  int Tiles() const { return static_cast<int>(app.FindAll("ItemContaner/LevelItem").size()); }
  std::pair<bool, bool> Buttons() const { return {app.Sees("ChangePage/LastPage"), app.Sees("ChangePage/NextPage")}; }
  // A positive length moves the finger to the right and asks for the page before. The wait lets
  // the turn finish before the page is read.
  void Swipe(float length) {
    const Vec2 middle = MiddleOf(app.Find("SlotsLevelMapUI/Title"));
    app.Drag(middle, middle + Vec2(length, 0), 3);
    app.Wait(0.8);
  }

  Driver app{PanelGame::Regular()};
  SlotsLevelMapUICtrl* map = nullptr;
};

TEST_F(SlotsLobby, TurnsItsPagesByButtonAndSwipe) {
  // A page holds eight machines, so nine is the smallest number that needs a second page.
  Open(9);
  EXPECT_EQ(map->MaxPage(), 2);
  EXPECT_EQ(Tiles(), 9);
  EXPECT_EQ(Buttons(), std::pair(false, true));
  // There is no page before the first, so this swipe has to leave the map where it is.
  Swipe(400);
  EXPECT_EQ(map->NowPage(), 1);

  app.Tap("ChangePage/NextPage");
  app.Wait(0.6);
  EXPECT_EQ(map->NowPage(), 2);
  EXPECT_EQ(PlayerGOD::r().LevelMapLastPage, 2);
  // A page is 1100 wide, and the container moves left by one width for each page before the
  // current one.
  EXPECT_EQ(app.Find("Viewport/LevelContaner")->anchoredPosition.x, -1100);
  EXPECT_EQ(Buttons(), std::pair(true, false));
  Swipe(-400);
  EXPECT_EQ(map->NowPage(), 2);
  Swipe(400);
  EXPECT_EQ(map->NowPage(), 1);
  EXPECT_EQ(PlayerGOD::r().LevelMapLastPage, 1);
}

TEST_F(SlotsLobby, OfOnePageShowsNoPageButtons) {
  // Eight fill one page exactly, the largest table that needs no buttons.
  Open(8);
  EXPECT_EQ(map->MaxPage(), 1);
  EXPECT_EQ(Buttons(), std::pair(false, false));
}

TEST_F(SlotsLobby, WithoutItsTableIsEmpty) {
  Open(0);
  EXPECT_EQ(Tiles(), 0);
  EXPECT_EQ(Buttons(), std::pair(false, false));
}

TEST_F(SlotsLobby, StartsOnTheStoredPageWithinItsOwn) {
  // Twenty machines make pages of 8, 8 and 4. On page 3 the container has moved by 2 * 1100 =
  // 2200.
  Open(20, 3);
  EXPECT_EQ(map->NowPage(), 3);
  EXPECT_EQ(app.Find("Viewport/LevelContaner")->anchoredPosition.x, -2200);
}

TEST_F(SlotsLobby, TakesAStoredPageBeyondItsOwnAsTheLast) {
  Open(9, 7);
  EXPECT_EQ(map->NowPage(), 2);
  EXPECT_EQ(app.Find("Viewport/LevelContaner")->anchoredPosition.x, -1100);
}

TEST_F(SlotsLobby, OpensAMachineAndGivesTheMultiHandEntryBackWhenItCloses) {
  Open(9);
  // Tiles are counted from 0, so this is the second machine.
  app.Tap("ItemContaner/LevelItem[1]");
  app.WaitFor("LuckySlots");
  EXPECT_FALSE(app.Sees("SlotsLevelMapUI"));
  EXPECT_EQ(PJSwapValue::PlayLevel, 8);
  EXPECT_EQ(PJSwapValue::MachineId, "M2");
  // The shared entry now names the machine's screen. Closing the machine has to put the old value
  // back, or the multi-hand entry would lead here.
  EXPECT_EQ(UITypeDefine::MultiVPGameMain.assetName, "LuckySlots");

  app.Tap("LuckySlots/TopBar/Set");
  app.WaitFor("VPLevelMapUI");
  EXPECT_FALSE(app.Sees("LuckySlots"));
  EXPECT_EQ(UITypeDefine::MultiVPGameMain, kMultiHand);
  EXPECT_EQ(UITypeDefine::MultiVPGameMain.abName, kMultiHand.abName);
}

TEST_F(SlotsLobby, TopBarShowsTheVipBadgeAndTheJackpot) {
  // Set before the screen opens, so the bar already shows them when it is first read.
  PlayerGD::w().VipLevel = 9;
  PlayerGD::w().PlayerLevel = 12;
  Open(1);
  EXPECT_EQ(app.TextOf("SlotsLevelMapUI/PlayerLevelText"), "") << "the bar has no text of the player's level";
  SlotsTopBarUI* const bar = SlotsTopBarUI::I();
  const Image* badge = app.Find("SlotsLevelMapUI/Vip/VipLevel")->Get<Image>();
  // VIP level 9 shows the picture named 3, so the badge does not take the level itself as a name.
  EXPECT_EQ(badge->sprite->name, "3");
  EXPECT_EQ(badge->GetNode()->Size(), badge->sprite->size);

  bar->SetShowJackPot();
  bar->SetJackpotCount(1'234'567);
  app.Step();
  EXPECT_FALSE(app.Sees("SlotsLevelMapUI/BuyCoin"));
  EXPECT_EQ(app.TextOf("JackPart/NowJackpotCount"), "1,234,567");
  Text* const jackpot = app.Find("JackPart/NowJackpotCount")->Get<Text>();
  // Read before dimming. The inactive colour halves red, green and blue and keeps the alpha, and
  // activating must bring back exactly this colour.
  const Color authored = jackpot->color;
  bar->SetJackPotIsActive(false);
  EXPECT_EQ(jackpot->color, (authored * Color{0.5f, 0.5f, 0.5f, 1}));
  bar->SetJackPotIsActive(true);
  EXPECT_EQ(jackpot->color, authored);

  // The ordinary buy button is hidden while the jackpot shows, so the jackpot part needs a way to
  // the shop of its own.
  app.Tap("JackPart/BuyCoin2");
  app.WaitFor("GameChargeUI");
}

}  // namespace
}  // namespace tindlewick
