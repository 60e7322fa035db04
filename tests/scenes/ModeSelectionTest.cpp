/*
 * Drives the whole app through Driver to check the machine menu. A test starts at the start scene,
 * lets it come up, calls EnterTheMenu, then taps nodes by their path and reads back labels, stored
 * settings, reminders or scripted services. What the menu shows comes from process-wide state such
 * as Stored(), NotificationTray and GameCore, so a test sets that state before the scene load or
 * frame that reads it. Time moves in two ways: Step and Wait run frames, while clock.Advance jumps
 * ahead so that long countdowns need no waiting.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "device/NotificationTray.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"
#include "rulebook/paytables/Paytables.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/menus/ModeSelectionButton.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/PackHandler.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"
#include "support/ScriptedCloud.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
namespace Keys = PlayerPrefKeys;

TEST(ModeSelection, TheStartScreenAndTheMenuTellWhileProgressIsNotSavedAndOnceItIsAgain) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.ExpectError("stored settings are not saved");
  const std::filesystem::path file = app.DataFolder() / "stored-settings.txt";
  // Appending with += adds the suffix to the file name itself, giving stored-settings.txt.tmp; the
  // / operator would have made a child path.
  const std::filesystem::path blocker = std::filesystem::path(file) += ".tmp";
  app.Step();
  EXPECT_EQ(TextOf(app, "StartScreen/SaveNotice"), "");
  // A directory now holds the name that saving needs for its temporary file, so the Save below
  // fails and logs the error announced by ExpectError.
  std::filesystem::create_directories(blocker);
  Stored().SetInt(Keys::NumberOfPlays, 7);
  Stored().Save();
  app.Wait(1);
  EXPECT_EQ(TextOf(app, "StartScreen/SaveNotice"), "PROGRESS IS NOT BEING SAVED");

  // A screen that opens while saves fail says so from its first frame.
  EnterTheMenu(app);
  EXPECT_EQ(TextOf(app, "ModeSelection/SaveNotice"), "PROGRESS IS NOT BEING SAVED");
  app.Wait(5);
  EXPECT_EQ(TextOf(app, "ModeSelection/SaveNotice"), "PROGRESS IS NOT BEING SAVED");

  // The test does not call Save again: the app has to retry by itself, and must have succeeded 1.1
  // seconds later.
  std::filesystem::remove(blocker);
  app.Wait(1.1);
  EXPECT_EQ(TextOf(app, "ModeSelection/SaveNotice"), "PROGRESS IS SAVED AGAIN");
  app.Wait(2);
  EXPECT_EQ(TextOf(app, "ModeSelection/SaveNotice"), "PROGRESS IS SAVED AGAIN");
  // Counted from the removal of the blocker, the good news still shows after 3.1 seconds and is
  // gone after 4.6.
  app.Wait(1.5);
  EXPECT_EQ(TextOf(app, "ModeSelection/SaveNotice"), "");
}

// The seven reminders are replaced on a visit, not added to. The first is due after 86,400
// seconds, one day, and the last after 2,419,200 seconds, 28 days, both counted from the latest
// visit.
TEST(ModeSelection, EachVisitMovesTheSevenRemindersForward) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.Step();
  EnterTheMenu(app);
  // Held by reference, so the later checks read the tray as it is after each reload.
  const auto& tray = NotificationTray::I().Scheduled();
  ASSERT_EQ(tray.size(), 7u);
  EXPECT_EQ(tray[1].text, "Don’t miss out on your free coin bonus!");
  EXPECT_EQ(tray[6].due.ToString("O"), (DateTime::UtcNow() + TimeSpan::FromSeconds(2'419'200)).ToString("O"));

  app.clock.Advance(3600s);
  Scenes::Load(Scenes::kModeSelection);
  app.Step(2);
  // Still seven and not fourteen after a second visit. The clock is an hour further on, so a
  // reminder left over from the first visit would be due an hour too early.
  ASSERT_EQ(tray.size(), 7u);
  EXPECT_EQ(tray[0].due.ToString("O"), (DateTime::UtcNow() + TimeSpan::FromSeconds(86'400)).ToString("O"));

  // The tray is emptied by hand first, so the check below shows that a visit with
  // ShowNotifications at 0 schedules nothing new.
  NotificationTray::I().CancelAll(NotificationTray::Sender::Builder);
  Stored().SetInt(Keys::ShowNotifications, 0);
  Scenes::Load(Scenes::kModeSelection);
  app.Step(2);
  EXPECT_TRUE(tray.empty());
}

// Both tabs end in the same three extra tiles, behind the machine at index 39. Their taps are told
// apart by what they cause: a popup, an offerwall placement, or an address opened after a short
// delay.
TEST(ModeSelection, TheTilesAtTheFootLeadToTheShopTheOfferwallAndTheWeb) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
                ScriptedOfferwall::PlugIn();
              }});
  app.Step();
  EnterTheMenu(app);
  for (const char* tab : {"Multi", "Single"}) {
    app.Tap(std::string("Tabs/") + tab);
    const std::vector<Node*> tiles = app.Find(std::string("Machines/") + tab + "/Content")->Children();
    // An assertion that stops the test, because the lines below index up to 42.
    ASSERT_EQ(tiles.size(), 43u);
    EXPECT_EQ(tiles[39]->name, "PTBlackJackBonusPoker");
    EXPECT_THAT((std::vector{tiles[40]->name, tiles[41]->name, tiles[42]->name}),
                testing::ElementsAre("FreeCoins", "MoreGames", "SD"));
  }
  // The loop ended on the Single tab, so that list is the one to scroll. The foot tiles must be in
  // view before they can be tapped.
  app.Wheel(MiddleOf(app.Find("Machines/Single")), Vec2(0, -60));
  app.Wait(1.5);
  const std::string foot = "Machines/Single/Content/";
  app.Tap(foot + "FreeCoins/Logo");
  EXPECT_TRUE(app.Sees("UIShopPopup"));
  app.Tap("UIShopPopup/Content/Close");

  app.Tap(foot + "MoreGames/Logo");
  EXPECT_THAT(ScriptedOfferwall::I().placementsShown, testing::ElementsAre("DefaultOfferWall"));
  EXPECT_EQ(ScriptedAnalytics::I().Count("MORE_GAMES_MODULE_CLICKED"), 1);

  app.Tap(foot + "SD/Logo");
  EXPECT_EQ(ScriptedAnalytics::I().Count("SD_MODULE_CLICKED"), 1);
  // Five frames after the tap's.
  app.Step(4);
  EXPECT_TRUE(app.openedAddresses.empty());
  app.Step();
  EXPECT_THAT(app.openedAddresses, testing::ElementsAre("https://example.com/more-poker"));
  // Opening the web page leaves the menu loaded.
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kModeSelection);
}

TEST(ModeSelection, ALinkThatCannotBeOpenedAndAFailedLoginAreToldInTheScenesNotice) {
  Driver app({.scene = std::string(Scenes::kStart),
              .prepare = [] { Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea; }});
  app.Step();
  EnterTheMenu(app);
  // From here on the driver refuses to open addresses, which makes each link below take its
  // failure path.
  app.opensAddresses = false;
  // Checks one notice from start to end: it appears within a frame, names the address that failed,
  // and goes away on OK. Dismissing it here matters, since the next tap has to reach what lies
  // beneath.
  const auto toldOf = [&](const std::string& shown) {
    app.Step();
    EXPECT_TRUE(app.CanTap("UINoticePopup/Content/Ok")) << shown;
    EXPECT_EQ(TextOf(app, "UINoticePopup/Content/Ribbon/Title"), "NOT OPENED");
    EXPECT_THAT(TextOf(app, "UINoticePopup/Content/Text"), testing::HasSubstr(" at " + shown));
    app.Tap("UINoticePopup/Content/Ok");
    EXPECT_FALSE(app.Sees("UINoticePopup"));
  };

  app.Wheel(MiddleOf(app.Find("Machines/Single")), Vec2(0, -60));
  app.Wait(1.5);
  app.Tap("Machines/Single/Content/SD/Logo");
  // The tile opens its address five frames after the tap, so the failure cannot be told sooner.
  app.Step(5);
  toldOf("https://example.com/more-poker");

  app.Tap("TopBar/Options");
  const std::pair<const char*, const char*> links[] = {{"Short", "https://example.com/social/short"},
                                                       {"Page", "https://example.com/social/page"},
                                                       {"Feedback", "support@example.com"}};
  // Within the EU the row has the privacy button in the place of FOLLOW US.
  const std::string row = app.Sees("UIOptionPopup/Content/ButtonsEU") ? "UIOptionPopup/Content/ButtonsEU/"
                                                                      : "UIOptionPopup/Content/Buttons/";
  for (const auto& [button, shown] : links) {
    // Which buttons exist depends on the row shown, so one that this row lacks is passed over.
    if (!app.Sees(row + button)) continue;
    app.Tap(row + button);
    toldOf(shown);
    EXPECT_TRUE(app.Sees("UIOptionPopup")) << "the notice lay above the options, which stay";
  }
  app.Tap("UIOptionPopup/Content/Close");

  // The shipped game has no cloud service: every login fails, and CONNECT stays for another try.
  app.Tap("Social/Login");
  app.Step();
  EXPECT_EQ(TextOf(app, "UINoticePopup/Content/Ribbon/Title"), "NOT CONNECTED");
  EXPECT_THAT(TextOf(app, "UINoticePopup/Content/Text"), testing::HasSubstr("try again"));
  app.Tap("UINoticePopup/Content/Ok");
  EXPECT_TRUE(app.CanTap("Social/Login"));
  // The failed login paid no bonus; a successful one would have brought the balance to 2500.
  EXPECT_EQ(CoinBalance::Get(), 2000);
}

// Without a cloud service CONNECT stays after the tap; with one, the invite button takes its place
// and the login pays 500 coins, moving the label from $20.00 to $25.00.
TEST(ModeSelection, TheSocialLoginKeepsItsButtonUntilALoginSucceeds) {
  for (const bool hasCloud : {false, true}) {
    SCOPED_TRACE(hasCloud);
    // The scripted cloud and the app's singletons live as long as the process, so each case gets
    // its own and starts without the other's state.
    InOwnProcess([&] {
      Driver app({.scene = std::string(Scenes::kStart), .prepare = [&] {
                    // The start's own login fails, and the player is asked again on the menu.
                    if (hasCloud) ScriptedCloud::PlugIn().loginError = "offline";
                  }});
      app.WaitFor("StartScreen/Start");
      EnterTheMenu(app);
      // The service was told to fail during the start; clearing the error lets the next login
      // succeed.
      if (hasCloud) ScriptedCloud::I().loginError.clear();
      EXPECT_TRUE(app.Sees("Social/Login/Tooltip"));
      EXPECT_FALSE(app.Sees("Social/Invite"));
      app.Tap("Social/Login");
      app.Step(2);
      EXPECT_EQ(app.Sees("Social/Login"), !hasCloud);
      EXPECT_EQ(app.Sees("Social/Invite"), hasCloud);
      EXPECT_EQ(TextOf(app, "TopBar/Cash/Label"), hasCloud ? "$25.00" : "$20.00");
      // Leaves only this case's lambda; the loop goes on to the case with a cloud.
      if (!hasCloud) return;
      app.Tap("Social/Invite");
      app.Step(2);
      // Two attempts, the failed one at the start and the one from the menu. The invite tap adds
      // neither a login nor coins.
      EXPECT_EQ(ScriptedCloud::I().logins, 2);
      EXPECT_EQ(CoinBalance::Get(), 2500);
    });
  }
}

TEST(ModeSelection, TheButtonsCountDownToTheGiftAndTheOffers) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.Step();
  EnterTheMenu(app);
  EXPECT_EQ(TextOf(app, "TopBar/Cash/Label"), "$20.00");
  EXPECT_EQ(TextOf(app, "TopBar/Bonus/Label"), "COLLECT\n500 COINS");
  EXPECT_FALSE(app.Sees("TopBar/SpecialOffer"));

  CoinGift::GetInstance().ReceiveGift();
  PackHandler::ActivateStarterPack();
  PackHandler::ActivateHighrollerPack();
  // Leaves the highroller pack 50 of its 43,200 seconds. The label shows that pack and not the
  // starter pack, which has far longer to run. The gift's wait of 14,400 seconds is long over, so
  // it can be collected again.
  app.clock.Advance(43'200s - 50s);
  app.Step();
  EXPECT_EQ(TextOf(app, "TopBar/SpecialOffer/Label"), "SPECIAL OFFER\n0h 00m 50s");
  EXPECT_EQ(TextOf(app, "TopBar/Bonus/Label"), "COLLECT\n500 COINS");
  CoinGift::GetInstance().ReceiveGift();
  // Moves on by 10,801 seconds, leaving 3599 of the gift's new wait. The highroller pack has
  // ended, so the label turns to the starter pack: 172,800 - 43,150 - 10,801 = 118,849 seconds, or
  // 33h 00m 49s.
  app.clock.Advance(14'400s - 3599s);
  app.Step();
  EXPECT_EQ(TextOf(app, "TopBar/Bonus/Label"), "NEXT BONUS:\n0h 59m 59s");
  EXPECT_EQ(TextOf(app, "TopBar/SpecialOffer/Label"), "SPECIAL OFFER\n33h 00m 49s");
  // An empty start date ends the last running pack, and the button disappears with it.
  Stored().SetString("starterPackStartDate", "");
  app.Step();
  EXPECT_FALSE(app.Sees("TopBar/SpecialOffer"));
}

}  // namespace
}  // namespace tindlewick

namespace tindlewick {
namespace {

TEST(ModeSelection, ASingleHandTileStartsItsMachine) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.Step();
  EnterTheMenu(app);
  // Stands for a number left over from a multi-hand table; starting a single-hand machine must
  // reset it to 0.
  GameCore::multiHands = 5;
  app.Tap("Machines/Single/Content/PTDeucesWild/Logo");
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kGame);
  EXPECT_EQ(GameCore::multiHands, 0);
  EXPECT_EQ(GameCore::CurrentPaytable->modeName, Paytables::Create("PTDeucesWild")->modeName);
}

// Follows the hand menu of a tile through opening, closing, switching to another tile and choosing
// a number. While a menu is open, Machines/CatchArea covers the list and takes taps meant for
// other tiles.
TEST(ModeSelection, AMultiHandTileAsksForTheNumberOfHands) {
  Driver app({.scene = std::string(Scenes::kStart),
              .prepare = [] { Engine::I().Stored().SetInt(PlayerPrefKeys::LastViewedMode, 1); }});
  app.Step();
  EnterTheMenu(app);
  EXPECT_TRUE(app.Sees("Machines/Multi"));
  EXPECT_FALSE(app.Sees("Machines/Single"));

  app.Tap("Machines/Multi/Content/PTBonusPoker/Logo");
  // Kept for the whole test, so it relies on the menu being hidden and shown again rather than
  // rebuilt.
  const CanvasGroup* fade = app.Find("Machines/Multi/Content/PTBonusPoker/Menu/Hands/Five")->Get<CanvasGroup>();
  EXPECT_LT(fade->alpha, 1);
  app.Wait(0.3);
  EXPECT_EQ(fade->alpha, 1);
  // A tap beside the open menu, on another tile too, closes it.
  EXPECT_FALSE(app.CanTap("Machines/Multi/Content/PTDoubleBonusPoker/Logo"));
  app.Tap("Machines/CatchArea");
  EXPECT_FALSE(app.Sees("Machines/Multi/Content/PTBonusPoker/Menu"));
  EXPECT_FALSE(app.Sees("Machines/CatchArea"));
  app.Tap("Machines/Multi/Content/PTDoubleBonusPoker/Logo");
  // Called directly because the catch area keeps a tap from reaching this tile. Opening one menu
  // has to close the other while the catch area stays.
  app.Find("Machines/Multi/Content/PTBonusPoker")->Get<ModeSelectionButton>()->ShowMultiMenu();
  app.Step();
  EXPECT_TRUE(app.Sees("Machines/Multi/Content/PTBonusPoker/Menu"));
  EXPECT_FALSE(app.Sees("Machines/Multi/Content/PTDoubleBonusPoker/Menu"));
  EXPECT_TRUE(app.Sees("Machines/CatchArea"));

  // Closed halfway through its fade and opened again, a hand button fades in from the start.
  app.Tap("Machines/CatchArea");
  app.Tap("Machines/Multi/Content/PTBonusPoker/Logo");
  app.Wait(0.15);
  app.Tap("Machines/CatchArea");
  app.Tap("Machines/Multi/Content/PTBonusPoker/Logo");
  app.Wait(0.05);
  // A fade that went on from where it was cut off, about halfway, would be past 0.5 by now.
  EXPECT_LT(fade->alpha, 0.5f);
  app.Wait(0.3);
  EXPECT_EQ(fade->alpha, 1);

  app.Tap("Tabs/Single");
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::LastViewedMode), 0);
  app.Tap("Tabs/Multi");
  // No tile is tapped after coming back: the menu opened before the tab change can be used again
  // once this wait is over.
  app.Wait(0.3);
  app.Tap("Machines/Multi/Content/PTBonusPoker/Menu/Hands/Ten");
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kGameMulti);
  EXPECT_EQ(GameCore::multiHands, 10);
  EXPECT_EQ(GameCoreMulti::CurrentPaytable->modeName, Paytables::Create("PTBonusPoker")->modeName);
}

}  // namespace
}  // namespace tindlewick
