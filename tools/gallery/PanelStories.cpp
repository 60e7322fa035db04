/*
 * Walks through the panel front end and photographs its screens. Each story starts its own Driver,
 * lets PanelGame reach the lobby before the first tap, and goes on from there with taps, pauses
 * and pictures. The steps depend on their order: a tap needs the screen that the step before it
 * left open, so a popup is closed before anything beneath it is used. Player data that must be
 * there from the beginning is set in the function given to PanelGame::Regular.
 */
#include "Story.h"

#include <filesystem>

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "data/stores/AccountDataManager.h"
#include "engine/assets/AssetSource.h"
#include "framework/MessageManger.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/boot/LoadUICtrl.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "frontend/profile/PlayerLeveUpUICtrl.h"
#include "frontend/profile/TopBarCtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "helpers/ThreadHelper.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;

/// The level whose machine has the most of something.
int LevelWithMost(std::size_t (*measure)(const Paytable&)) {
  // A key without a paytable measures 0, so it cannot win over a machine that has something to
  // measure.
  const auto of = [&](std::string_view key) {
    const auto machine = PokerCF::FindPaytable(key);
    return machine ? measure(*machine) : 0;
  };
  // Levels count from 1 and the list from 0, so a maximum at index 3 gives level 4. Among equals
  // max_element takes the first.
  return 1 + std::ranges::max_element(PokerCF::UsedLevelIds, {}, of) - PokerCF::UsedLevelIds.begin();
}

int LongestPaytable() {
  return LevelWithMost([](const Paytable& machine) { return machine.rows.size(); });
}

/// Plays until the trainer gives that verdict.
void PlayUntilVerdict(Driver& app, const char* verdict) {
  PanelGame game(app);
  // Plays whole rounds, at least one, holding pairs whether or not that is the best play, which is
  // how different verdicts come up. There is no limit on the rounds, so ask only for a verdict
  // that this way of holding can bring. JoinAll comes before the hold so that helper threads have
  // finished by then.
  do {
    game.Deal();
    ThreadHelper::JoinAll();
    game.HoldPairs();
    game.Draw();
  } while (!app.Sees(verdict));
  app.Wait(1);
}

const Story kLobby("panels-lobby", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular());
  PanelGame game(app);
  // Taken before ReachLobby, while the loading screen is still up.
  app.Wait(1.1);
  shoot.Take("panels-loading");
  game.ReachLobby();
  shoot.Take("panels-lobby-single");
  game.TapAndWait("SetButton");
  shoot.Take("panels-settings-lobby");
  game.TapAndWait("GameSetUI/Close");
  game.TapAndWait("CashPart/Buy");
  shoot.Take("panels-shop");
  game.TapAndWait("GameChargeUI/Close");
  app.PressBack();
  app.Wait(0.7);
  shoot.Take("panels-quit");
});

const Story kRichLobby("panels-lobby-multi", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular([] { PlayerGD::w().CoinCount = kTwelveDigits; }));
  PanelGame game(app);
  game.ReachLobby();
  app.clock.ShiftWallTime(5h);
  app.Tap("MultiHand");
  app.Tap("PointBack[2]");
  app.Wait(1.5);
  shoot.Take("panels-lobby-multi");
  game.TapAndWait("FreeBouns/Collect");
  shoot.Take("panels-collect");
  game.TapAndWait("TipCollect/Collect");
  // The points count from 0, so index 3 belongs to the picture of page 4.
  app.Tap("PointBack[3]");
  app.Wait(1.5);
  shoot.Take("panels-lobby-page-4");
  app.Tap("PointBack[4]");
  app.Wait(1.5);
  shoot.Take("panels-lobby-last-page");
});

const Story kSingle("panels-single", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular([] { PlayerGOD::w().LastBetCount = 5; }));
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1);
  shoot.Take("panels-single-idle");
  game.TapAndWait("Bet5");
  game.PlayUntilWin();
  app.Wait(1);
  shoot.Take("panels-single-win");
  game.TapAndWait("Double");
  shoot.Take("panels-double-pick");
  game.TapCard(2);
  app.Wait(1.5);
  shoot.Take("panels-double-result");
  game.TapAndWait("ChangeBet");
  shoot.Take("panels-bet-chooser");
  game.TapAndWait("BetSelectUI/Close");
  game.TapAndWait("OprationPanel/Menu");
  shoot.Take("panels-settings-table");
  game.TapAndWait("GameSetUI/Close");
  // Finishes each round whose dealt hand pays nothing and deals again. The loop ends right after a
  // deal that pays, with the draw still to come, so there is something to hold for the picture
  // below.
  for (game.Deal(); game.PayOnShow() == 0; game.Deal()) game.Draw();
  game.HoldPairs();
  app.Wait(0.3);
  shoot.Take("panels-single-hold");
});

const Story kExtremes("panels-extremes", [](Shoot& shoot) {
  // Puts the widest content on one table: a twelve-digit balance, left-handed buttons and the
  // trainer's verdict, together with the longest paytable or title.
  Driver& app = shoot.Start(PanelGame::Regular([] {
    PlayerGD::w().CoinCount = kTwelveDigits;
    PlayerGOD::w().IsLeftHand = PlayerGOD::w().IsActiveTrainer = true;
    PlayerGOD::w().PokerBackIndex = 3;
  }));
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(LongestPaytable());
  app.Tap("MaxBet");
  PlayUntilVerdict(app, "NotBest");
  shoot.Take("panels-long-paytable-left-hand-not-best");
  game.TapAndWait("ButtonsGroups/Pays");
  shoot.Take("panels-pays");
  game.TapAndWait("ReturnToGame");
  game.BackToLobby();
  // Measures the length of the machine's name here, where LongestPaytable measures its rows.
  game.OpenMachine(LevelWithMost([](const Paytable& machine) { return machine.modeName.size(); }));
  PlayUntilVerdict(app, "BestTip");
  shoot.Take("panels-long-title-best");
  game.BackToLobby();
  game.OpenMachine(LongestPaytable(), 10);
  PlayUntilVerdict(app, "NotBest");
  shoot.Take("panels-multi-long-paytable");
});

const Story kMulti("panels-multi", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  for (const int hands : {1, 3, 5, 10}) {
    // The five-hand table opens level 2, the others level 1. BackToLobby at the end of each pass
    // is what lets the next OpenMachine start from the lobby.
    game.OpenMachine(hands == 5 ? 2 : 1, hands);
    game.PlayUntilWin();
    app.Wait(0.3);
    shoot.Take("panels-multi-" + std::to_string(hands));
    game.BackToLobby();
  }
  game.OpenMachine(4, 5);
  // The table opens with 5 hands and the picture is named for 7, hence two presses, both before
  // the deal.
  for (int press = 0; press < 2; ++press) app.Tap("SelectHand");
  game.Deal();
  game.TapCard(0);
  game.TapCard(3);
  app.Wait(0.3);
  shoot.Take("panels-multi-7-hold");
});

const Story kTutorial("panels-tutorial", [](Shoot& shoot) {
  // Starts with AsStored where most stories use Regular, because the welcome gate and the guide
  // are what this one is about.
  Driver& app = shoot.Start(PanelGame::AsStored());
  PanelGame game(app);
  game.ReachLobby();
  shoot.Take("panels-welcome");
  // The back key asks about leaving over the gate.
  app.PressBack();
  app.Wait(0.7);
  shoot.Take("panels-welcome-quit");
  // Declining to quit leads back to the gate, where Accept can be tapped.
  game.TapAndWait("QuitUI/No");
  app.Tap("Accept");
  app.WaitFor("TexBox/Yes");
  shoot.Take("panels-guide-start");
  game.TapAndWait("TexBox/Yes");
  shoot.Take("panels-guide-machine");
  game.TapAndWait("2/Button");
  for (const char* step : {"deal", "hold-1", "hold-2", "draw"}) {
    // Each step of the guide brings up its own button. Waiting for it, and then half a second
    // more, keeps the picture from catching the change between two steps; the tap at the end of
    // the pass moves the guide on.
    app.WaitFor("Step/Button");
    app.Wait(0.5);
    shoot.Take(std::string("panels-guide-") + step);
    // The string_view makes this compare the text; two plain char pointers would compare
    // addresses.
    if (step == std::string_view("draw")) {
      // Shows the last step left-handed as well. The setting is written before the message goes
      // out, so that listeners read the new value. The pass with false takes no picture and only
      // puts the right-handed layout back for the rest of the guide.
      for (const bool leftHand : {true, false}) {
        PlayerGOD::w().IsLeftHand = leftHand;
        MessageManger::SendMessage(VPGameEvent::IsLeftHandChange);
        app.Wait(0.3);
        if (leftHand) shoot.Take("panels-guide-draw-left-hand");
      }
    }
    game.TapAndWait("Step/Button");
  }
  app.WaitFor("People2");
  app.Wait(0.5);
  shoot.Take("panels-guide-end");
});

// On a machine without a browser the terms cannot be opened, and the gate says where to read them.
const Story kTermsNotOpened("panels-terms-not-opened", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::AsStored());
  PanelGame game(app);
  game.ReachLobby();
  // Has to be set before the tap on Terms, which is what tries to open the address.
  app.opensAddresses = false;
  app.Tap("Terms");
  app.Wait(0.7);
  shoot.Take("panels-terms-not-opened");
});

const Story kOverlay("panels-overlay", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  TipUIManagerCtrl& tips = TipUIManagerCtrl::I();
  // Waits first and photographs second; the delays are short so that a moving overlay is caught on
  // its way.
  const auto take = [&](const char* name, double after) {
    app.Wait(after);
    shoot.Take(std::string("panels-overlay-") + name);
  };
  tips.ShowCancelAskWindow("NO CONNECTION", "The server does not answer. Try again?");
  take("ask", 0.4);
  // Every notice is dismissed before the next is shown, here by its button, further down by a call
  // with false, so that each picture holds one of them.
  game.TapAndWait("Buttons/No");
  tips.ShowErrorTip("Something went wrong.");
  take("error", 0.4);
  game.TapAndWait("Buttons/Yes");
  tips.ShowWait(true, "Fetching your coins...");
  take("wait", 0.2);
  tips.ShowWait(false);
  tips.ShowLoading(true);
  take("loading", 0.2);
  tips.ShowLoading(false);

  const Vec2 middle = Engine::I().ScreenSize() * 0.5f;
  tips.MultipleFlyObj(FlyObjType::Coin, middle, MiddleOf(app.Find("CashPart/Coin")), 20);
  // The middle is half the width, so 1.5 times its x lies at three quarters of the screen, clear
  // of the coins that start from the middle.
  tips.ShowFlyIconText(middle * Vec2(1.5f, 1), Engine::I().Resources().LoadSprite("UI/Icon/Diamond"), "+1,500");
  tips.ShowTipHand(MiddleOf(app.Find("MultiHand")));
  // One picture for all three effects started above: the coins, the rising text and the hand.
  take("flying", 0.7);
  tips.SenceSwapAniShow();
  take("clouds", 0.25);
});

/// A disk that takes nothing, and then takes the save again.
const Story kSaving("panels-saving", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  app.ExpectError("a save failed");
  // A folder under the name of the temporary file keeps the save from creating that file. The
  // error is announced to the driver beforehand, as the failure is part of the story.
  const std::filesystem::path blocker = AccountDataManager::fileDir() / "gameData.gb.tmp";
  std::filesystem::create_directories(blocker);
  // Changes the player's data so that there is something to save.
  PDM::ChangeCoin(100);
  app.Wait(1.5);
  shoot.Take("panels-saving-failed");
  game.TapAndWait("Buttons/Yes");
  shoot.Take("panels-saving-failing");
  game.OpenMachine(1);
  shoot.Take("panels-saving-failing-table");
  // The folder is still empty, so a plain remove is enough. The pause after it gives the save time
  // to be tried again.
  std::filesystem::remove(blocker);
  app.Wait(1.3);
  shoot.Take("panels-saving-again");
});

const Story kUnreached("panels-unreached", [](Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular());
  PanelGame(app).ReachLobby();
  // Opens a screen directly through UIManager, without the taps that would lead to it, and closes
  // it again so that the next one does not lie on top.
  const auto take = [&](const char* name, const GameAsset& screen) {
    UIManager::I().OpenUI(screen);
    app.Wait(1.1);
    shoot.Take(std::string("panels-") + name);
    UIManager::I().Close(screen);
  };
  take("rate", UITypeDefine::GameRateUI);
  take("card-backs", UITypeDefine::ColorThemeUI);
  take("earn-coins", UITypeDefine::AdEarnUI);
  take("head-pictures", UITypeDefine::HeadPicSelectUI);
  // The level-up screen, and the loading bar below, are given their contents by their own calls
  // before take opens them.
  PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(12'500, 11, 12, {});
  take("level-up", UITypeDefine::PlayerLevelUpUI);
  take("guide-7", {"VideoPoker/Prefab/TouristGuide/", "7"});
  LoadUICtrl::ShowLoading(2, {}, {});
  take("loading-bar", UITypeDefine::LoadingUI);

  app.Show(R"(<node style="Background"><node include="CommonAssets/Prefab/UI/TopBar"/></node>)");
  // A fixed progress of 0.4 keeps the bar the same in every run, whatever the player's level.
  TopBarCtrl::I()->InitUI([](TopBarCtrl& bar) { bar.LevelProgressGeter = [] { return 0.4f; }; });
  shoot.Take("panels-top-bar");
  // The change rises from the coin counter once the count is done.
  PDM::ChangeCoin(1500);
  app.Wait(0.9);
  shoot.Take("panels-top-bar-rise");
});

}  // namespace
}  // namespace tindlewick
