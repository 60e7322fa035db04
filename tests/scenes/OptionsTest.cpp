/*
 * Opens the options popup from the menu and from a table and checks that each switch writes its
 * setting and takes effect without a reload. OpenOptions leads from the start screen to the open
 * popup; the tests then tap below kPopup and compare stored values, scheduled reminders, sounds
 * and scripted services. Settings that the popup should find must be stored before it is opened.
 */
#include <gmock/gmock.h>

#include "data/PlayerPrefKeys.h"
#include "device/NotificationTray.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "scenes/Scenes.h"
#include "scenes/offers/CoinGift.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScriptedCloud.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Keys = PlayerPrefKeys;

/// The options popup of the machine menu, open.
void OpenOptions(Driver& app) {
  app.Step();
  app.Tap("StartScreen/Start");
  // The scene changes some frames after the tap, and the menu gets one more frame before its
  // button is used.
  app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
  app.Step();
  app.sounds.clear();
  app.Tap("TopBar/Options");
  // Drops what was heard up to the opening, so a test that looks at sounds starts from an empty
  // list.
  app.sounds.clear();
}

const std::string kPopup = "UIOptionPopup/Content/";

// Gives the first speed mark on show, or "none" when the switch shows none of them.
std::string ShownSpeed(Driver& app) {
  for (const char* mark : {"Slow", "Normal", "Fast"}) {
    if (app.Sees(kPopup + "Switches/Speed/Marks/" + mark)) return mark;
  }
  return "none";
}

std::vector<int> ReminderIds() {
  std::vector<int> ids;
  for (const auto& entry : NotificationTray::I().Scheduled()) ids.push_back(entry.id);
  // Sorted so that the comparisons do not depend on the order in which the tray keeps its entries.
  std::ranges::sort(ids);
  return ids;
}

TEST(Options, TheSpeedSwitchStepsThroughThreeSpeeds) {
  // Neither value is one of the speeds 1 to 3; both must be taken for Normal.
  for (const int stored : {0, 7}) {
    SCOPED_TRACE(stored);
    InOwnProcess([&] {
      Driver app({.scene = std::string(Scenes::kStart), .prepare = [&] { Stored().SetInt(Keys::NumerOfStarts, 3); }});
      app.Step();
      // Written before the popup opens, since the popup is to meet the odd value as stored.
      Stored().SetInt(Keys::GameSpeed, stored);
      OpenOptions(app);
      EXPECT_EQ(ShownSpeed(app), "Normal");
      std::vector<std::string> shown;
      for (int press = 0; press < 3; ++press) {
        app.Tap(kPopup + "Switches/Speed/Marks");
        shown.push_back(ShownSpeed(app) + " " + std::to_string(Stored().GetInt(Keys::GameSpeed)));
      }
      // From Normal, which counts as 2, the presses go to 3, wrap round to 1 and return to 2. Each
      // press also stores its number.
      EXPECT_THAT(shown, ElementsAre("Fast 3", "Slow 1", "Normal 2"));
    });
  }
}

TEST(Options, OpeningChangesNothingAndSwitchesTakeEffectAtOnce) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
              }});
  app.Step();
  // Empties the tray, so the ids 1 to 7 seen below come from entering the menu on the way to the
  // options.
  NotificationTray::I().CancelAll(NotificationTray::Sender::Builder);
  Stored().SetInt(Keys::IsSoundOn, 0);
  OpenOptions(app);
  EXPECT_TRUE(app.sounds.empty());
  EXPECT_FALSE(app.Sees(kPopup + "Switches/Sound/Toggle/On"));
  EXPECT_THAT(ReminderIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

  // Turning reminders off cancels those already scheduled, not just later ones.
  app.Tap(kPopup + "Switches/Reminders/Toggle");
  EXPECT_EQ(Stored().GetInt(Keys::ShowNotifications), 0);
  EXPECT_TRUE(ReminderIds().empty());
  EXPECT_EQ(ScriptedAnalytics::I().Count("NOTIFICATIONS_OPTIONS_OFF"), 1);
  // The gift is ready, so its reminder comes at once.
  app.Tap(kPopup + "Switches/Reminders/Toggle");
  app.Step();
  EXPECT_THAT(app.notifications, testing::Contains("Tindlewick: Claim your FREE coin bonus!"));
  // The gift's reminder was delivered at once, so it does not wait in the tray beside the other
  // seven.
  EXPECT_THAT(ReminderIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

  // TrainerActive alone cannot tell a trainer never used from one switched off. Turning it off by
  // hand therefore sets PlayerTurnedTrainerOff as well, and turning it on leaves that at 0.
  app.Tap(kPopup + "Switches/Trainer/Toggle");
  EXPECT_EQ(Stored().GetInt(Keys::TrainerActive), 1);
  EXPECT_EQ(Stored().GetInt(Keys::PlayerTurnedTrainerOff), 0);
  app.Tap(kPopup + "Switches/Trainer/Toggle");
  EXPECT_EQ(Stored().GetInt(Keys::TrainerActive), 0);
  EXPECT_EQ(Stored().GetInt(Keys::PlayerTurnedTrainerOff), 1);
  app.Tap(kPopup + "Switches/Sound/Toggle");
  EXPECT_EQ(Stored().GetInt(Keys::IsSoundOn), 1);
  EXPECT_FALSE(app.sounds.empty());

  app.Tap(kPopup + "Close");
  EXPECT_FALSE(app.Sees("UIOptionPopup"));
}

TEST(Options, FeedbackIsAMailWithTheDevice) {
  Driver app({.scene = std::string(Scenes::kStart)});
  OpenOptions(app);
  // The shipped look-up of the country fails, and so the row for the European Union is shown, with its consent.
  EXPECT_FALSE(app.Sees(kPopup + "Buttons"));
  app.Tap(kPopup + "ButtonsEU/Feedback");
  ASSERT_EQ(app.openedAddresses.size(), 1u);
  EXPECT_THAT(app.openedAddresses[0],
              testing::StartsWith("mailto:support@example.com?subject=Tindlewick%20Feedback&body="));
  // The body is percent-encoded for the mail address: %20 is a space, %3a a colon, %0a a line
  // break and %7c a vertical bar.
  EXPECT_THAT(app.openedAddresses[0], HasSubstr("Device%20Info%3a%0aDesktop%20%7c%20Android"));
}

}  // namespace
}  // namespace tindlewick

namespace tindlewick {
namespace {

// The start's login is made to fail, so the player reaches the table logged out and both account
// buttons can be tried there.
TEST(Options, AtATableTheLoginButtonsWorkWithoutALoginStateCallback) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea;
                ScriptedCloud::PlugIn().loginError = "no session yet";
              }});
  app.WaitFor("StartScreen/Start");
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
  app.Step();
  app.Tap("Machines/Single/Content/PTJacksOrBetter/Logo");
  // The bonus popup comes up over the table and has to be closed before the options button can be
  // tapped.
  app.WaitFor("UIBonusPopup");
  app.Tap("UIBonusPopup/Content/Close");
  app.Tap("Buttons/Options");
  EXPECT_FALSE(app.Sees(kPopup + "Account/Logout"));

  ScriptedCloud::I().loginError.clear();
  app.Tap(kPopup + "Account/Login");
  app.Step(3);
  EXPECT_TRUE(app.Sees(kPopup + "Account/Logout"));
  EXPECT_FALSE(app.Sees(kPopup + "Account/Login"));
  // The 500 coins for the login show in the table's own bar while the popup is still open.
  EXPECT_EQ(app.TextOf("Bar/Cash"), "CASH $25.00");

  app.Tap(kPopup + "Account/Logout");
  // Logging out brings the login button back at once and resets the stored credentials once.
  EXPECT_TRUE(app.CanTap(kPopup + "Account/Login"));
  EXPECT_EQ(ScriptedCloud::I().credentialResets, 1);
  app.Tap(kPopup + "Close");
  EXPECT_FALSE(app.Sees("UIOptionPopup"));
}

}  // namespace
}  // namespace tindlewick
