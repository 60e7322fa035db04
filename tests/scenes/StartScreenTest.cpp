/*
 * Starts the app under different stored settings, clocks, networks and cloud records, and checks
 * what the start screen stores, reports and offers. `prepare` sets up these conditions before the
 * scene runs, because the start screen reads them in its first steps. The outcome is then read
 * from the stored settings, the scripted analytics and the visible nodes. Tests about a second
 * start use two processes on one data folder, and the cloud tests share a prepared conflict
 * between device and cloud that the player has to settle.
 */
#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "services/analytics/AnalyticsTokens.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScriptedCloud.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
namespace Keys = PlayerPrefKeys;

/// The names of the return events that were sent.
std::vector<std::string> ReturnEvents() {
  // The names come in the order of the list below, not in the order of sending, and a name appears
  // once for each time it was sent. A doubled event therefore fails a comparison with a single
  // name.
  std::vector<std::string> names;
  for (const char* name :
       {"NOTIFICATION_24_HOURS", "NOTIFICATION_48_HOURS", "NOTIFICATION_72_HOURS", "NOTIFICATION_1_WEEK",
        "NOTIFICATION_2_WEEKS", "NOTIFICATION_3_WEEKS", "NOTIFICATION_4_WEEKS", "NOTIFICATION_COLLECT_BONUS"}) {
    for (int i = 0; i < ScriptedAnalytics::I().Count(name); ++i) names.emplace_back(name);
  }
  return names;
}

// On an empty device the start fills in the defaults: 2000 coins, game speed 2, the switches for
// sound, ambience and notifications turned on, and a start count of 1. Both start times are set to
// now, so there is no absence to report and no return event is sent.
TEST(StartScreen, AFirstStartSetsUpTheDevice) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
              }});
  app.Step(2);
  EXPECT_EQ(Stored().GetString(Keys::Coins), "2000");
  for (const char* key : {Keys::IsSoundOn, Keys::IsAmbientOn, Keys::ShowNotifications, Keys::NumerOfStarts}) {
    EXPECT_EQ(Stored().GetInt(key), 1) << key;
  }
  EXPECT_EQ(Stored().GetInt(Keys::GameSpeed), 2);
  EXPECT_EQ(Stored().GetString(Keys::FirstStartupDateTime), StoredTime::Format(DateTime::Now()));
  EXPECT_EQ(Stored().GetString(Keys::LastStartupDateTime), StoredTime::Format(DateTime::Now()));
  EXPECT_THAT(ReturnEvents(), IsEmpty());
  EXPECT_EQ(ScriptedAnalytics::I().config->appToken, "storeapp0001");

  EXPECT_TRUE(app.CanTap("StartScreen/Start"));
  EXPECT_FALSE(app.Sees("StartScreen/Loader"));
  app.Tap("StartScreen/Start");
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kModeSelection);
}

// A balance of 0 is a real balance and must not be mistaken for a missing one, which would hand a
// player without coins the starting 2000. In the same way the stored speed 3 is not replaced by
// the default 2.
TEST(StartScreen, KeepsTheStoredBalanceAndSpeed) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                Stored().SetString(Keys::Coins, "0");
                Stored().SetInt(Keys::GameSpeed, 3);
              }});
  app.Step();
  EXPECT_EQ(CoinBalance::Get(), 0);
  EXPECT_EQ(Stored().GetInt(Keys::GameSpeed), 3);
}

// The unusable value is not thrown away: -5 is copied to a key of its own before the balance is
// replaced. The error that goes with it is announced to the driver as expected.
TEST(StartScreen, ABalanceBelowZeroIsKeptAsideAndTheStartingCoinsAreGiven) {
  Driver app({.scene = std::string(Scenes::kStart),
              .prepare = [] { Stored().SetString(Keys::Coins, "-5"); },
              .expectedErrors = {"kept under \"coins.damaged-1\""}});
  app.Step();
  EXPECT_EQ(CoinBalance::Get(), CoinBalance::kStartingCoins);
  EXPECT_EQ(Stored().GetString(std::string(Keys::Coins) + ".damaged-1"), "-5");
}

TEST(StartScreen, TellsHowLongThePlayerWasAway) {
  struct Case {
    std::chrono::seconds away;
    // Stored before the second start as HasToTrackNotificationEvent; it makes a return within a
    // day count as coming for the gift.
    bool giftFlag = false;
    bool notifications = true;
    std::vector<std::string> expected;
  };
  // The limit of a day is inclusive: 86,400 seconds report 24 hours, one second less reports
  // nothing unless the gift flag is set. Only the longest span reached is sent, so 40 days give
  // the four-week event alone. Eight days would be enough for the one-week event, but with
  // notifications off nothing is sent.
  const Case cases[] = {
      {86'400s, false, true, {"NOTIFICATION_24_HOURS"}},
      {86'399s, false, true, {}},
      {86'399s, true, true, {"NOTIFICATION_COLLECT_BONUS"}},
      {40 * 86'400s, false, true, {"NOTIFICATION_4_WEEKS"}},
      {8 * 86'400s, false, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.away.count());
    // Both starts of a case share this folder, and the next case gets a new one, so the start
    // count of 2 below holds for each case.
    const TempFolder folder;
    // The first start only leaves its start time and defaults on disk; the second one measures the
    // absence from them.
    InOwnProcess([&] {
      Driver app({.scene = std::string(Scenes::kStart), .dataFolder = folder.Path()});
      app.Step();
    });
    InOwnProcess([&] {
      Driver app({.scene = std::string(Scenes::kStart),
                  .dataFolder = folder.Path(),
                  .startTime = VirtualClock::kStart + test.away,
                  .prepare = [&] {
                    ScriptedAnalytics::PlugIn();
                    ConsentToTracking();
                    // Written after the first start stored its defaults and before the second
                    // start reads them, so these values are the ones that count.
                    Stored().SetInt(Keys::HasToTrackNotificationEvent, test.giftFlag ? 1 : 0);
                    Stored().SetInt(Keys::ShowNotifications, test.notifications ? 1 : 0);
                  }});
      app.Step();
      EXPECT_EQ(ReturnEvents(), test.expected);
      EXPECT_EQ(Stored().GetInt(Keys::NumerOfStarts), 2);
      // Sending an event clears the gift flag; without an event it keeps the value it had.
      EXPECT_EQ(Stored().GetInt(Keys::HasToTrackNotificationEvent), test.expected.empty() ? test.giftFlag : 0);
      // With notifications off the stored start time is left alone, so it still holds the first
      // start, which lies exactly `away` seconds back.
      const DateTime lastStart =
          test.notifications ? DateTime::Now() : DateTime::Now() - TimeSpan::FromSeconds(test.away.count());
      EXPECT_EQ(Stored().GetString(Keys::LastStartupDateTime), StoredTime::Format(lastStart));
    });
  }
}

// The start count of 4 makes this a returning player, so the stored time is really looked at. Its
// format is not the one that StoredTime writes. The start goes on without a return event and
// replaces the text with a readable time.
TEST(StartScreen, AStartTimeThatCannotBeReadCountsAsNow) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
                Stored().SetInt(Keys::NumerOfStarts, 4);
                Stored().SetInt(Keys::ShowNotifications, 1);
                Stored().SetString(Keys::LastStartupDateTime, "3/9/2025 2:05:00 PM");
              }});
  app.Step();
  EXPECT_THAT(ReturnEvents(), IsEmpty());
  EXPECT_EQ(Stored().GetString(Keys::LastStartupDateTime), StoredTime::Format(DateTime::Now()));
}

TEST(StartScreen, OfflineTheSyncButtonWaitsForTheNetwork) {
  Driver app({.scene = std::string(Scenes::kStart),
              .prepare = [] { Engine::I().GetDesktop().simulatedNetwork = Reachability::None; }});
  app.Step();
  EXPECT_TRUE(app.Sees("StartScreen/Start"));
  EXPECT_FALSE(app.Sees("StartScreen/FacebookSync"));
  // The network is looked at again while the screen is open: one step after it comes back the
  // button is there, without a restart.
  Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea;
  app.Step();
  EXPECT_TRUE(app.Sees("StartScreen/FacebookSync"));
}

TEST(StartScreen, ALoginThatFailsAtOnceSaysSoAndLeavesTheStartAndTheLoginButtons) {
  // The shipped game has no cloud service, so the login fails before the loader is even shown.
  Driver app({.scene = std::string(Scenes::kStart),
              .prepare = [] { Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea; }});
  app.Step();
  app.Tap("StartScreen/FacebookSync/Login");
  app.Step();
  EXPECT_FALSE(app.Sees("StartScreen/Loader"));
  EXPECT_EQ(app.TextOf("UINoticePopup/Content/Ribbon/Title"), "NOT CONNECTED");
  EXPECT_THAT(app.TextOf("UINoticePopup/Content/Text"), testing::HasSubstr("try again"));
  // The notice has to go first; after that the player can either start without the login or try it
  // again.
  app.Tap("UINoticePopup/Content/Ok");
  EXPECT_TRUE(app.CanTap("StartScreen/Start"));
  EXPECT_TRUE(app.CanTap("StartScreen/FacebookSync/Login"));
}

// Gives device and cloud different games, with the cloud's saved an hour and a half later. In the
// cloud's data § stands between key and value, and # ends each pair. The network is set as well,
// since the sync is not offered offline.
void PrepareAConflict() {
  Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea;
  ScriptedCloud::PlugIn().record = {{{"data", "coins§12345#GameSpeed§3#"}, {"LAST_TIME_SAVED", "2025-03-03 09:30:00"}},
                                    5};
  Stored().SetString(Keys::Coins, "1000");
  Stored().SetString("LAST_TIME_SAVED", "2025-03-03 08:00:00");
}

TEST(StartScreen, ThePlayerKeepsTheDevicesGame) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = PrepareAConflict});
  app.WaitFor("SyncConflictPopup");
  // The game cannot be started until the player has chosen, or it would run on a balance that is
  // still undecided.
  EXPECT_FALSE(app.Sees("StartScreen/Start"));
  EXPECT_EQ(TextOf(app, "SyncConflictPopup/Content/Local/Cash"), "$10.00");
  EXPECT_EQ(TextOf(app, "SyncConflictPopup/Content/Cloud/Cash"), "$123.45");
  EXPECT_EQ(TextOf(app, "SyncConflictPopup/Content/Cloud/Date"), "03/03/2025 09:30 AM");
  EXPECT_TRUE(app.Sees("SyncConflictPopup/Content/Cloud/Newest"));
  EXPECT_FALSE(app.Sees("SyncConflictPopup/Content/Local/Newest"));

  app.Tap("SyncConflictPopup/Content/Local/Use");
  EXPECT_FALSE(app.Sees("SyncConflictPopup"));
  EXPECT_TRUE(app.CanTap("StartScreen/Start"));
  // An assertion, because the next line reads the first upload and there must be one.
  ASSERT_EQ(ScriptedCloud::I().updates.size(), 1u);
  // The # on both sides pins down the whole entry, so that a longer number such as 10000 would not
  // match.
  EXPECT_THAT(ScriptedCloud::I().updates[0]["data"], testing::HasSubstr("#coins§1000#"));
  EXPECT_EQ(CoinBalance::Get(), 1000);
}

// Unlike keeping the device's game, this choice leads straight on to the menu. Coins and game
// speed both come from the cloud's record, replacing the device's 1000 coins.
TEST(StartScreen, ThePlayerTakesTheCloudsGame) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = PrepareAConflict});
  app.WaitFor("SyncConflictPopup");
  app.Tap("SyncConflictPopup/Content/Cloud/Use");
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kModeSelection);
  EXPECT_EQ(CoinBalance::Get(), 12345);
  EXPECT_EQ(Stored().GetInt(Keys::GameSpeed), 3);
  // The answer's upload, and the menu's as it starts.
  ASSERT_EQ(ScriptedCloud::I().updates.size(), 2u);
  // The first upload already carries the coins taken over from the cloud; the device's old 1000
  // would overwrite the game that the player has just chosen.
  EXPECT_THAT(ScriptedCloud::I().updates[0]["data"], testing::HasSubstr("#coins§12345#"));
}

}  // namespace
}  // namespace tindlewick
