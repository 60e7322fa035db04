/*
 * Drives the game from the lobby and checks what the overlay, the top bar and a few rarely reached
 * screens show, store and call back. Callbacks write words into one list of the fixture, so
 * comparing that list proves which of them ran, how often and in what order. Waits are cut to fall
 * just before and just after a moment, which pins the timing from both sides.
 */
#include <gmock/gmock.h>

#include "data/player/PDM.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerGOD.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/boot/LoadUICtrl.h"
#include "frontend/boot/StartMain.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "frontend/profile/PlayerLeveUpUICtrl.h"
#include "frontend/profile/TopBarCtrl.h"
#include "services/promotion/AppInstallManager.h"
#include "support/PanelGame.h"
#include "support/ScriptedAds.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

/// For the overlay, and for the screens that no button of the game opens.
struct Screens : testing::Test {
  Screens() { game.ReachLobby(); }

  // The returned action points back at the fixture, so it may run long after this call, but only
  // while the test lives.
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  void Open(const GameAsset& screen) {
    UIManager::I().OpenUI(screen);
    app.Wait(0.5);
  }
  static TipUIManagerCtrl& Tips() { return TipUIManagerCtrl::I(); }

  // Must stand before the game, which is built on it; members are built in this order, ahead of
  // the constructor's body.
  Driver app{PanelGame::Regular([] { ScriptedAds::PlugIn(); })};
  PanelGame game{app};
  std::vector<std::string> notes;
};

TEST_F(Screens, OneWindowAtATimeAnswersOnceAndLiesAboveLaterScreens) {
  Tips().ShowAskWindow("First", "?", Note("yes"), Note("no"));
  // Asked for while the first window is up, so it is neither shown later nor called back.
  Tips().ShowErrorTip("dropped", Note("dropped"));
  Open(UITypeDefine::GameSetUI);
  EXPECT_FALSE(app.Sees("CloseDisConnect"));
  app.Tap("Buttons/No");
  // The window has already been answered with No, so this second tap must add no "yes".
  game.TapAndWait("Buttons/Yes");
  EXPECT_THAT(notes, ElementsAre("no"));

  Tips().ShowErrorTip("Second");
  EXPECT_EQ(app.TextOf("ErrorTip/Title"), "Error");
  EXPECT_FALSE(app.Sees("Buttons/No"));
}

TEST_F(Screens, AWaitTimesOutUnlessItWasHidden) {
  Tips().ShowLoading(true, Note("void"));
  app.Wait(5);
  // Hiding cancels the first wait's timer. Were it still running, "void" would be noted during the
  // second wait, which times out between 9.9 and 10.1 seconds after its own start.
  Tips().ShowLoading(false);
  Tips().ShowLoading(true, Note("timed out"));
  app.Wait(9.9);
  EXPECT_FALSE(app.CanTap("SetButton"));
  app.Wait(0.2);
  EXPECT_TRUE(app.CanTap("SetButton"));
  EXPECT_THAT(notes, ElementsAre("timed out"));
}

TEST_F(Screens, AtMostSevenObjectsFlyAndNoneIsLeft) {
  int arrived = 0;
  // Without a template nothing flies and the callback is not run either, as the empty list further
  // down shows.
  Tips().MultipleFlyObj(FlyObjType::None, {}, {}, 3, Note("no template"));
  Tips().MultipleFlyObj(
      {.flyType = FlyObjType::Coin,
       .count = 20,
       .endPos = {300, 200},
       .perFinish = [&](int, Node* coin) { arrived += Length(coin->WorldPosition() - Vec2(300, 200)) < 0.1f; },
       .finish = Note("finished")});
  app.Wait(2.35);
  EXPECT_THAT(notes, ElementsAre());
  app.Wait(0.1);
  EXPECT_THAT(notes, ElementsAre("finished"));
  EXPECT_EQ(arrived, 7);
  EXPECT_EQ(app.Find("TempObj")->ChildCount(), 0);
}

TEST_F(Screens, TheNewestTopBarCountsUpAndShowsTheChosenPicture) {
  for (const std::string name : {"Old", "New"}) {
    app.Show("<node name='" + name + "' include='CommonAssets/Prefab/UI/TopBar'/>");
    // The instance is the bar shown last, so each bar has to be set up before the next one
    // appears.
    TopBarCtrl::I()->InitUI([this](TopBarCtrl& bar) {
      bar.BarType = TopBarType::BackType;
      bar.OnClickHome = Note("home");
    });
  }
  PDM::ChangeCoin(1500);
  app.WaitFor("FlyIconText");
  EXPECT_EQ(app.TextOf("New/Coins"), "3,500");
  EXPECT_EQ(app.TextOf("Old/Coins"), "2,000");
  EXPECT_EQ(app.TextOf("FlyIconText"), "+1,500");
  // It rises from the counter by 50 units, which are pixels at this size.
  const Node* const rise = app.Find("FlyIconText");
  app.Wait(1.4);
  const Vec2 risen = rise->WorldPosition() - app.Find("New/Coins/Count")->WorldPosition();
  EXPECT_NEAR(risen.x, 0, 0.5);
  EXPECT_NEAR(risen.y, 50, 0.5);
  app.Tap("New/HomeButton");
  EXPECT_THAT(notes, ElementsAre("home"));

  Open(UITypeDefine::HeadPicSelectUI);
  EXPECT_TRUE(app.Sees("HeadPicItem[0]/SelectPoint"));
  // Items count from 0 and pictures from 1: item 11 is stored as "012", padded to three digits,
  // while its sprite is named "12".
  game.TapAndWait("HeadPicItem[11]");
  EXPECT_EQ(PlayerData::r().HeadPic, "012");
  EXPECT_EQ(app.Find("New/HeadPic")->Get<Image>()->sprite->name, "12");

  // With the newest bar gone the older one becomes the instance again.
  app.Find("New")->DestroyNow();
  EXPECT_EQ(TopBarCtrl::I()->GetNode(), app.Find("Old"));
}

TEST_F(Screens, ATableShowsTheCardBackAsSoonAsItIsChosen) {
  game.OpenMachine(1, 3);
  Open(UITypeDefine::ColorThemeUI);
  game.TapAndWait("PokerItem[3]");
  EXPECT_EQ(PlayerGOD::r().PokerBackIndex, 4);
  for (const Node* back : app.FindAll("Poker/Back")) EXPECT_EQ(back->Get<Image>()->ShownSprite()->name, "4");
  // Three hands of five cards make 15 backs; the count also keeps the loop above from passing on
  // an empty list.
  EXPECT_EQ(app.FindAll("Poker/Back").size(), 15u);
}

TEST_F(Screens, EarnCoinsPaysAVideoAndHidesSpareIcons) {
  AppInstallManager::I().AllItems.resize(2);
  Open(UITypeDefine::AdEarnUI);
  EXPECT_EQ(app.FindAll("App").size(), 2u);
  app.Tap("App[1]");
  EXPECT_THAT(app.openedAddresses, ElementsAre(AppInstallManager::m_DowloadPath().at(1)));

  app.Tap("AdEarnUI/WatchAd");
  ScriptedAds::I().Reward();
  ScriptedAds::I().Close();
  app.Wait(1);
  // The 2,000 coins of the start plus 50 for the video.
  EXPECT_EQ(Coins(), 2050);
  EXPECT_TRUE(app.Sees("AdEarnUI/WatchAd/Off"));
  app.WaitFor("AdEarnUI/WatchAd/On", 3);
}

TEST_F(Screens, TheLevelUpPopupAndTheLoadingBarCallBackWhenTheyHaveGone) {
  PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(12'500, 1, 2, Note("collected"));
  game.TapAndWait("OkButton");
  // The popup itself pays nothing: the balance stays put and only the callback tells of the
  // collecting.
  EXPECT_EQ(Coins(), 2000);

  const double readyAt = Time::Now() + 1;
  LoadUICtrl::ShowLoading(
      10, [=] { return Time::Now() >= readyAt; }, Note("loaded"));
  app.Wait(2.2);
  EXPECT_EQ(app.TextOf("ProgressText"), "loading... 100%");
  // The bar already reads 100% here, yet its callback waits until the bar has gone, within the
  // next half second.
  EXPECT_THAT(notes, ElementsAre("collected"));
  app.Wait(0.5);
  EXPECT_THAT(notes, ElementsAre("collected", "loaded"));
}

TEST_F(Screens, AGuideOfATemplateFinishesByItself) {
  Engine::I().Stored().DeleteKey("touritstGuideData");
  app.Show(R"x(<node><ToristAutoFinish dealy="1" autoFinish="8; 9"/></node>)x");
  TouristGuideManager::ToristGuide(7, nullptr);
  app.Wait(0.5);
  game.TapAndWait("7/Yes");
  // Together with the wait before the tap this exceeds the delay of 1, after which guides 8 and 9
  // are stored as done beside the tapped 7.
  app.Wait(0.6);
  EXPECT_FALSE(app.Sees("7"));
  EXPECT_EQ(Engine::I().Stored().GetString("touritstGuideData"), R"({"7":1,"8":1,"9":1})");
}

TEST_F(Screens, RegistrationNamesThePlayerAndKeepsTheServersIds) {
  StartMain::Register();
  EXPECT_THAT(PlayerData::r().Name, testing::MatchesRegex("G_[0-9]{6}"));
  // The refused answer comes first, while the id is still empty, so an id taken from it would
  // show.
  StartMain::OnRegiserCallback(true, R"({"SC":0,"A":"refused"})");
  EXPECT_EQ(PlayerData::r().GameId, "");
  StartMain::OnRegiserCallback(true, R"({"SC":1,"A":"77","B":"code","C":null})");
  EXPECT_EQ(PlayerData::r().GameId, "77");
}

}  // namespace
}  // namespace tindlewick
