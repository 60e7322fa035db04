/*
 * Tests how the device's stored settings and a cloud record are brought together, with
 * ScriptedCloud in place of the service. The prepare step sets the network, the settings and the
 * record before the app starts; StartCloud then builds the handler and steps three frames, in
 * which, given a service, it logs in, fetches and chooses. The outcome is read from the stored
 * settings, from what Screens was told and from the updates the service got. Answers of the
 * service come in a later frame, hence the steps after a request.
 */
#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "data/cloud/CloudSaveChoice.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Util.h"
#include "support/Driver.h"
#include "support/LoopbackHttpServer.h"
#include "support/OwnProcess.h"
#include "support/ScriptedCloud.h"

namespace tindlewick {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
namespace Keys = PlayerPrefKeys;
using namespace std::chrono_literals;

/// Plays the start screen and the conflict popup, and remembers what it was told.
struct Screens final : Component, IPlayerDataWaiter, ISyncConflictView {
  bool IsWaitingForPlayerData() const override { return waiting; }
  void PlayerDataLoaded() override {
    waiting = false;
    ++loadedReports;
  }
  void Show(const std::string& localCash, const std::string& localDate, const std::string& cloudCash,
            const std::string& cloudDate, bool localDataIsMostRecent) override {
    // The flag becomes a word so that all five values fit in one list; while the list is empty, no
    // popup is up.
    shown = {localCash, localDate, cloudCash, cloudDate, localDataIsMostRecent ? "local" : "cloud"};
  }
  void Hide() override { shown.clear(); }

  bool waiting = true;
  int loadedReports = 0;
  std::vector<std::string> shown;
};

enum class Network { Online, Offline };

void Prepare(Network network, bool withService) {
  Engine::I().GetDesktop().simulatedNetwork = network == Network::Online ? Reachability::LocalArea : Reachability::None;
  if (withService) ScriptedCloud::PlugIn();
}

/// The handler of the first scene, with screens that listen to it, after its start.
PlayFabHandler& StartCloud(Driver& app, Screens*& screens) {
  Node* node = Node::Create("Cloud", app.Find("Canvas/UIRoot"));
  screens = node->Add<Screens>();
  PlayFabHandler* handler = node->Add<PlayFabHandler>();
  // Both screens are set before the first step, because the handler reports to them during its
  // start.
  handler->startScreen.Set(screens);
  handler->conflictPopup.Set(screens);
  app.Step(3);
  return *handler;
}

TEST(CloudSave, JoinsTheSettingsIntoOneText) {
  Driver app({.prepare = [] { Prepare(Network::Offline, false); }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  Stored().SetString(Keys::Coins, "2000");
  Stored().SetInt(Keys::GameSpeed, 2);
  const std::string data = cloud.JoinData(cloud.GatherData());
  // An entry is a key, § and a value, closed by #. A text that was never set leaves nothing after
  // the §, and a number gives 0.
  EXPECT_THAT(data, StartsWith("PrivacyConsentGiven§#ShowNotifications§0#"));
  EXPECT_THAT(data, HasSubstr("#coins§2000#"));
  EXPECT_THAT(data, HasSubstr("#GameSpeed§2#"));
  EXPECT_THAT(data, EndsWith("#HapticsDeactive§0#HorizontalScrollSnap0§0#"));
}

TEST(CloudSave, WithoutALoginEverythingStaysOnTheDevice) {
  for (const Network network : {Network::Online, Network::Offline}) {
    // A process for each network, so that the second round does not start with the settings and
    // the log of the first.
    InOwnProcess([&] {
      Driver app({.prepare = [&] { Prepare(network, false); }});
      Screens* screens = nullptr;
      PlayFabHandler& cloud = StartCloud(app, screens);
      EXPECT_EQ(screens->loadedReports, 1);
      EXPECT_EQ(cloud.waitForInternetConnection, network == Network::Offline);
      EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("PlayFab SkipLogin")));

      // Stays empty until the handler answers, so that no answer at all differs from a refusal.
      std::optional<bool> answer;
      cloud.LoginWithFacebook([&](bool success) { answer = success; });
      app.Step();
      EXPECT_EQ(answer, false);
      cloud.SaveDataToCloud();
      EXPECT_FALSE(cloud.isLoggedIn);
      EXPECT_FALSE(Stored().HasKey("LAST_TIME_SAVED"));
      EXPECT_EQ(cloud.GetRealTime(), DateTime::Now());

      Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea;
      app.Step();
      EXPECT_FALSE(cloud.waitForInternetConnection);
    });
  }
}

// The coins stay at 2000 after the refused login, rise to 2500 with the first good one and stay
// there after the next. The note that they were given is in the settings, and it has to outlast
// the logout in between.
TEST(CloudSave, TheFirstLoginGrantsCoinsOnce) {
  Driver app({.prepare = [] {
    Prepare(Network::Online, true);
    ScriptedCloud::I().loginError = "no session";
  }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  EXPECT_EQ(screens->loadedReports, 1);
  std::vector<bool> answers;
  const auto login = [&] {
    cloud.LoginWithFacebook([&](bool success) { answers.push_back(success); });
    app.Step(3);
  };
  login();
  EXPECT_EQ(CoinBalance::Get(), 2000);

  ScriptedCloud::I().loginError.clear();
  login();
  EXPECT_TRUE(cloud.isLoggedIn);
  EXPECT_EQ(cloud.playFabID, "7F3A0C");
  EXPECT_EQ(CoinBalance::Get(), 2500);
  EXPECT_EQ(Stored().GetInt(Keys::HasReceivedLoginCoins), 1);

  Stored().SetInt(Keys::PlayerLoggedInWithFacebook, 1);
  cloud.LogoutPlayfab();
  EXPECT_FALSE(cloud.isLoggedIn);
  EXPECT_EQ(ScriptedCloud::I().credentialResets, 1);
  EXPECT_EQ(Stored().GetInt(Keys::PlayerLoggedInWithFacebook), 0);
  login();
  EXPECT_EQ(CoinBalance::Get(), 2500);
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

TEST(CloudSave, TheServiceClockCorrectsTheLocalOne) {
  Driver app({.prepare = [] {
    Prepare(Network::Online, true);
    ScriptedCloud::I().serverAhead = TimeSpan::FromSeconds(3600);
  }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  // The offset is local time minus service time, so a service one hour ahead gives -3600, and the
  // real time is the local clock minus that.
  EXPECT_EQ(cloud.timeOffset, -3600);
  EXPECT_EQ(cloud.GetRealTime(), DateTime::Now() + TimeSpan::FromSeconds(3600));
  cloud.LoadFromCloud();
  // A new fetch puts the known offset out of use until its answer is in, so the local clock counts
  // for one frame. The same goes for a device that is offline, as the end of the test shows.
  EXPECT_TRUE(cloud.isFetchingTime);
  EXPECT_EQ(cloud.GetRealTime(), DateTime::Now());
  app.Step();
  Engine::I().GetDesktop().simulatedNetwork = Reachability::None;
  EXPECT_EQ(cloud.GetRealTime(), DateTime::Now());
}

// With TakesTheCloudButItsBalance the settings come from the cloud while the coins stay as they
// were on the device.
enum class Outcome { Asks, TakesTheCloud, TakesTheCloudButItsBalance, KeepsTheDevice };

TEST(CloudSave, TheChoiceFollowsFromSevenFacts) {
  using CloudSaveChoice::Choice;
  const std::string local = "2025-03-03 08:00:00";
  const auto cloudAt = [&](int seconds) {
    return StoredTime::Format(*StoredTime::Parse(local) + TimeSpan::FromSeconds(seconds));
  };
  const std::string later = cloudAt(10);
  const std::string same = cloudAt(0);
  const std::string older = cloudAt(-60);
  const std::string unreadable = "31/12/2025 25:00";
  // The cases fit this order of rules. A cloud version no higher than the local one keeps the
  // device, and a local version of 0 asks. Then a record already loaded in this session asks,
  // equal save times keep the device, and data not yet uploaded asks. If both times are given and
  // the local one can be read, a cloud time that cannot be read asks, and so does an older one on
  // a device that has started before. Whatever is left takes the cloud.
  const struct {
    std::int64_t localVersion, cloudVersion;
    std::string_view localSaved, cloudSaved;
    bool startedBefore, loadedThisSession, localUploaded;
    Choice expected;
  } cases[] = {
      {0, 5, local, later, false, false, true, Choice::Ask},
      {0, 0, "", "", false, false, false, Choice::KeepLocal},
      {5, 5, local, later, false, false, true, Choice::KeepLocal},
      {7, 5, local, later, false, false, true, Choice::KeepLocal},
      {3, 5, local, later, false, false, true, Choice::TakeCloud},
      {3, 5, local, later, false, true, true, Choice::Ask},
      {3, 5, local, later, false, false, false, Choice::Ask},
      {3, 5, local, same, false, false, false, Choice::KeepLocal},
      {3, 5, local, same, false, true, false, Choice::Ask},
      {3, 5, local, older, true, false, true, Choice::Ask},
      {3, 5, local, older, false, false, true, Choice::TakeCloud},
      {3, 5, local, unreadable, false, false, true, Choice::Ask},
      // Without both times nothing is compared, and an unreadable local time is no reason to ask.
      {3, 5, "", later, true, false, true, Choice::TakeCloud},
      {3, 5, unreadable, older, true, false, true, Choice::TakeCloud},
      {3, 5, "", "", false, false, false, Choice::Ask},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CloudSaveChoice::Choose({c.localVersion, c.cloudVersion, c.localSaved, c.cloudSaved, c.startedBefore,
                                       c.loadedThisSession, c.localUploaded}),
              c.expected)
        << "case " << &c - cases;
  }
}

TEST(CloudSave, TheConflictRuleDecidesWhetherToAsk) {
  struct Case {
    std::string name;
    int local;
    std::uint32_t cloud;
    std::string cloudSaved;
    int uploaded = 0;
    int firstStart = 0;
    std::string cloudCoins = "12345";
    Outcome expected;
  };
  // One instant serves the device and, through after, the cloud, so their distance is exact
  // although each case runs in a process of its own.
  const DateTime savedAt = DateTime::Now();
  const auto after = [&](int seconds) { return StoredTime::Format(savedAt + TimeSpan::FromSeconds(seconds)); };
  const Case cases[] = {
      {"never synced, whatever the dates", 0, 5, after(0), 1, 0, "12345", Outcome::Asks},
      {"newer cloud, device uploaded", 3, 5, after(10), 1, 0, "12345", Outcome::TakesTheCloud},
      {"the same save, nothing uploaded", 3, 5, after(0), 0, 0, "12345", Outcome::KeepsTheDevice},
      {"another save, nothing uploaded", 3, 5, after(10), 0, 0, "12345", Outcome::Asks},
      {"the same version", 5, 5, after(10), 1, 0, "12345", Outcome::KeepsTheDevice},
      {"nothing in either", 0, 0, "", 0, 0, "12345", Outcome::KeepsTheDevice},
      {"older cloud on a set-up device", 3, 5, after(-60), 1, 1, "12345", Outcome::Asks},
      {"older cloud, not set up", 3, 5, after(-60), 1, 0, "12345", Outcome::TakesTheCloud},
      {"a cloud date that does not parse", 3, 5, "31/12/2025 25:00", 1, 0, "12345", Outcome::Asks},
      {"a cloud balance that is no number", 3, 5, after(10), 1, 0, "12x", Outcome::TakesTheCloudButItsBalance},
      {"a cloud balance below zero", 3, 5, after(10), 1, 0, "-5", Outcome::TakesTheCloudButItsBalance},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    InOwnProcess([&] {
      Driver app({.prepare = [&] {
        Prepare(Network::Online, true);
        Stored().SetInt(Keys::LocalSaveFileID, test.local);
        Stored().SetString("LAST_TIME_SAVED", StoredTime::Format(savedAt));
        Stored().SetInt(Keys::LocalDataSuccessfullyUploaded, test.uploaded);
        Stored().SetInt(Keys::FIRSTSTART, test.firstStart);
        Stored().SetString(Keys::Coins, "1000");
        // The last two entries have no key and no § respectively. They must be passed over without
        // spoiling the ones before them.
        ScriptedCloud::I().record = {
            {{"data", "coins§" + test.cloudCoins + "#GameSpeed§3#§7#broken#"}, {"LAST_TIME_SAVED", test.cloudSaved}},
            test.cloud};
      }});
      Screens* screens = nullptr;
      PlayFabHandler& cloud = StartCloud(app, screens);
      const bool asks = test.expected == Outcome::Asks;
      const bool takes = test.expected == Outcome::TakesTheCloud;
      // A balance that cannot be used costs only itself. With "12x" the game speed still becomes 3
      // while the coins stay at 1000; a reader that stopped at the x would have set 12.
      const bool takesSettings = takes || test.expected == Outcome::TakesTheCloudButItsBalance;
      EXPECT_EQ(cloud.hasConflictToResolve, asks);
      EXPECT_EQ(screens->shown.empty(), !asks);
      // As long as the player has not answered, the start screen is kept waiting.
      EXPECT_EQ(screens->loadedReports, asks ? 0 : 1);
      EXPECT_EQ(CoinBalance::Get(), takes ? 12345 : 1000);
      EXPECT_EQ(Stored().GetInt(Keys::GameSpeed), takesSettings ? 3 : 0);
      EXPECT_TRUE(cloud.loadedFromCloudThisSession);
    });
  }
}

/// Starts with a device that never synced and a newer cloud record, which the player is asked about.
PlayFabHandler& StartWithAConflict(Driver& app, Screens*& screens) {
  PlayFabHandler& cloud = StartCloud(app, screens);
  EXPECT_TRUE(cloud.hasConflictToResolve);
  // A save during an open question must send nothing, or the device's data would replace the
  // record before the player has chosen.
  cloud.SaveDataToCloud();
  app.Step();
  EXPECT_TRUE(ScriptedCloud::I().updates.empty());
  return cloud;
}

// No local version is set, so it reads as 0 against the cloud's 5, which is the case that asks
// whatever the dates say.
void PrepareAConflict() {
  Prepare(Network::Online, true);
  Stored().SetString(Keys::Coins, "1000");
  Stored().SetString("LAST_TIME_SAVED", "2025-03-03 08:00:00");
  ScriptedCloud::I().record = {{{"data", "coins§12345#GameSpeed§3#"}, {"LAST_TIME_SAVED", "2025-03-03 09:30:00"}}, 5};
}

TEST(CloudSave, ThePlayerMayKeepTheDevicesData) {
  Driver app({.prepare = PrepareAConflict});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartWithAConflict(app, screens);
  // Coins are shown as hundredths, so 1000 is $10.00. The last word is "cloud" because its save is
  // an hour and a half newer.
  EXPECT_EQ(screens->shown,
            (std::vector<std::string>{"$10.00", "03/03/2025 08:00 AM", "$123.45", "03/03/2025 09:30 AM", "cloud"}));

  cloud.ResolveConlictUseLocalSave();
  EXPECT_FALSE(cloud.hasConflictToResolve);
  // The upload goes out within the call, while its answer needs the step that follows. The
  // accepted update raises the record from version 5 to 6, and the device takes that number over.
  ASSERT_EQ(ScriptedCloud::I().updates.size(), 1u);
  EXPECT_THAT(ScriptedCloud::I().updates[0]["data"], HasSubstr("#coins§1000#"));
  app.Step();
  EXPECT_EQ(Stored().GetInt(Keys::LocalSaveFileID), 6);
  EXPECT_EQ(Stored().GetInt(Keys::LocalDataSuccessfullyUploaded), 1);
  EXPECT_EQ(CoinBalance::Get(), 1000);
}

TEST(CloudSave, ThePlayerMayTakeTheCloudsData) {
  Driver app({.prepare = PrepareAConflict});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartWithAConflict(app, screens);
  cloud.ResolveConlictUseCloudSave();
  EXPECT_EQ(CoinBalance::Get(), 12345);
  EXPECT_EQ(Stored().GetInt(Keys::GameSpeed), 3);
  EXPECT_EQ(screens->loadedReports, 1);
  // Taking the cloud's data sends it back as well, so here too the version ends at 6 and both
  // sides agree.
  ASSERT_EQ(ScriptedCloud::I().updates.size(), 1u);
  EXPECT_THAT(ScriptedCloud::I().updates[0]["data"], HasSubstr("#coins§12345#"));
  app.Step(2);
  EXPECT_EQ(Stored().GetInt(Keys::LocalSaveFileID), 6);
  EXPECT_EQ(Engine::I().SceneName(), "modeSelection");
}

TEST(CloudSave, ARecordWithoutDataStillLetsTheStartGoOn) {
  Driver app({.prepare = [] {
    Prepare(Network::Online, true);
    Stored().SetInt(Keys::LocalSaveFileID, 3);
    Stored().SetInt(Keys::LocalDataSuccessfullyUploaded, 1);
    Stored().SetString(Keys::Coins, "1000");
    // Version 5 beats 3, the device has uploaded and it has no save time to compare, so the cloud
    // is taken. There is nothing in it to apply: the coins stay, but the version is taken over and
    // the start screen is released.
    ScriptedCloud::I().record = {{{"LAST_TIME_SAVED", "2025-03-03 09:30:00"}}, 5};
  }});
  Screens* screens = nullptr;
  StartCloud(app, screens);
  EXPECT_EQ(screens->loadedReports, 1);
  EXPECT_EQ(Stored().GetInt(Keys::LocalSaveFileID), 5);
  EXPECT_EQ(CoinBalance::Get(), 1000);
}

TEST(CloudSave, ASecondRecordInOneRunAsks) {
  Driver app({.prepare = [] {
    Prepare(Network::Online, true);
    Stored().SetInt(Keys::LocalSaveFileID, 3);
    Stored().SetInt(Keys::LocalDataSuccessfullyUploaded, 1);
    ScriptedCloud::I().record = {{{"data", "coins§12345#"}}, 5};
  }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  EXPECT_EQ(CoinBalance::Get(), 12345);
  // The first record was taken without a question. A newer one in the same run would replace what
  // the player is already using, so it must ask.
  ScriptedCloud::I().record.dataVersion = 9;
  cloud.LoadFromCloud();
  app.Step();
  EXPECT_TRUE(cloud.hasConflictToResolve);
  // The record has no save time, and the popup is given this word in place of a date.
  EXPECT_EQ(screens->shown.at(3), "unknown");
}

TEST(CloudSave, FailuresAreLoggedAndChangeNothing) {
  Driver app({.prepare = [] {
    Prepare(Network::Online, true);
    ScriptedCloud::I().fetchError = "record unavailable";
    ScriptedCloud::I().updateError = "quota";
  }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  // Without the record the start goes on with the device's data.
  EXPECT_EQ(screens->loadedReports, 1);
  cloud.SaveDataToCloud();
  app.Step();
  // The update was sent once and refused, so the device still counts as not uploaded, which makes
  // a later choice ask before it drops the device's data.
  EXPECT_EQ(Stored().GetInt(Keys::LocalDataSuccessfullyUploaded), 0);
  EXPECT_EQ(ScriptedCloud::I().updates.size(), 1u);
  EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("Receive user data failure: record unavailable")));
  EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("PlayFab Update user data failure: quota")));
}

TEST(CloudSave, TheStatsRequestIsSignedWithTheConfiguredKey) {
  LoopbackHttpServer server;
  server.On("/stats", LoopbackHttpServer::Reply{});
  Driver app(
      {.settings = R"({"cloud": {"statsAddress": ")" + server.Url("/stats") + R"(", "signingKey": "k3Y9aQ7Zp2"}})",
       .prepare = [] { Prepare(Network::Offline, false); }});
  Screens* screens = nullptr;
  PlayFabHandler& cloud = StartCloud(app, screens);
  // The & and = in these values would split them into other fields if they were sent as they
  // stand; the server has to get each one back whole.
  cloud.SendUserData("Ann", "Lee & Co", "42&x=1", "ann@example.com");
  // The request goes over a real socket, which the virtual clock does not move along, so this wait
  // uses real time.
  app.WaitInRealTime([&] { return !server.Requests().empty(); });
  const auto fields = server.Requests()[0].fields;
  const std::string time = std::to_string(VirtualClock::kStart.time_since_epoch() / 1s);
  // The signature is the MD5 of the keys and values in alphabetical order of the keys, with
  // nothing between them, followed by "skey" and the configured key. The values go in unescaped,
  // and the time is the start of the virtual clock in whole seconds, so the sum is the same in
  // every run.
  EXPECT_EQ(fields, (std::map<std::string, std::string>{
                        {"email", "ann@example.com"},
                        {"game_type", "1"},
                        {"facebookID", "42&x=1"},
                        {"name", "Ann Lee & Co"},
                        {"time", time},
                        {"sig", Util::Md5String("emailann@example.comfacebookID42&x=1game_type1nameAnn Lee & Cotime" +
                                                time + "skeyk3Y9aQ7Zp2")}}));
  app.WaitUntil(
      [&] { return !app.otherLogLines.empty() && app.otherLogLines.back().find("WWW") != std::string::npos; });
}

}  // namespace
}  // namespace tindlewick
