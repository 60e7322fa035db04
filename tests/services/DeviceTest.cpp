/*
 * Tests the parts that talk to the device: the bridge to the Android side, reminders, app
 * promotion, languages and small tools. Most tests start a Driver whose `prepare` step initialises
 * the account and the bridge, and then compare the recorded calls, log lines or notifications.
 * ScriptedAndroid records each call as its name and arguments joined by bars, and its `results`
 * and `failingMethod` decide what the calls give back. Tests that need several platforms or a
 * restart run each part through InOwnProcess, and hand a shared data folder on where the next run
 * must find what the last one stored.
 */
#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "device/NotificationTray.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Time.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/ProjectDefine.h"
#include "helpers/SafeFile.h"
#include "services/ServicesTesting.h"
#include "services/bridge/SDKManager.h"
#include "services/localisation/MulitText.h"
#include "services/localisation/MultiLangManager.h"
#include "services/notifications/NotificationManger.h"
#include "services/platform/MGF.h"
#include "services/promotion/AppInstallManager.h"
#include "services/sdk/IChannelNotificationSdk.h"
#include "services/social/FacebookManager.h"
#include "services/tools/DeviceOrientation.h"
#include "services/tools/HapticFeedbackController.h"
#include "services/tools/ScreenshotTool.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;

void StartBridge() {
  AccountDataManager::Init("gust");
  SDKManager::I().Init();
}

// The script has to be in place before Init(), whose own calls are the first two that it records.
void StartScriptedBridge() {
  ScriptedAndroid::PlugIn();
  StartBridge();
}

void UseEveryOperation(SDKManager& bridge) {
  bridge.SendEmail("a@example.com", "Hi", "Text");
  bridge.CloseActivity("Main");
  bridge.GetSystemLanguage();
  bridge.Vibrate(0.5f);
  bridge.IsInstallApp("pkg");
  bridge.TakePhoto(2, "p.jpg", {});
  bridge.CopyToClipBoard("copy");
  bridge.GetDevicedAdId();
  bridge.GetMacAddr();
  bridge.SavePicToDICM("p.jpg");
  bridge.ShareText("title", "text");
  bridge.SharePic("p.jpg", "title", "text");
  bridge.QuitGame();
}

TEST(Bridge, CallsTheAndroidSideByItsNames) {
  for (const char* platform : {"Android", "FireOS"}) {
    InOwnProcess([&] {
      Driver app({.settings = OnPlatform(platform), .prepare = StartScriptedBridge});
      // Set but not saved by the test: quitting has to write it to the file that is read back
      // below.
      Stored().SetString("pending", "value");
      UseEveryOperation(SDKManager::I());
      EXPECT_THAT(ScriptedAndroid::I().calls,
                  ElementsAre("init|" + ProjectDefine::LogPath(), "SetStrictMode", "SendEmail|a@example.com|Hi|Text",
                              "CloseActivity|Main", "GetSystemyLanguage", "Vibrator|0.5", "IsInstallApp|pkg",
                              "TakePhoto|2|p.jpg", "CopyToClipBoard|copy", "GetGoogleAdId", "GetMacaddr",
                              "SavePicToPhoto|p.jpg|Tindlewick", "ShareText|title|text", "SharePic|p.jpg|title|text",
                              "QuitGame"));
      EXPECT_TRUE(StoredSettings(app.DataFolder() / "stored-settings.txt").HasKey("pending"));
    });
  }
}

TEST(Bridge, TheStandInKnowsEveryCallAndAnswersByTag) {
  Driver app({.prepare = StartBridge});
  std::vector<std::string> answers;
  for (const std::string tag : {"getadid", "sharePic", "takephoto"}) {
    // The tag is copied, since the loop's variable is gone by the time the answer comes.
    SDKManager::I().AddEvent(tag,
                             [&, tag](int code, const std::string&) { answers.push_back(tag + std::to_string(code)); });
  }
  UseEveryOperation(SDKManager::I());
  app.Step();
  // The answers come in the order of the calls, not in that of the subscriptions.
  EXPECT_THAT(answers, ElementsAre("takephoto0", "getadid1", "sharePic0"));
  EXPECT_TRUE(Engine::I().IsQuitting());
}

TEST(Bridge, FallsBackOffAndroid) {
  for (const std::string platform : {"Editor", "iOS"}) {
    InOwnProcess([&] {
      Driver app({.settings = OnPlatform(platform), .prepare = StartScriptedBridge});
      SDKManager& bridge = SDKManager::I();
      UseEveryOperation(bridge);
      NotificationManger::I().Notification("Bonus", "Ready", 60, 1);
      // The script is plugged in on purpose, so that a call which ignored the platform would show
      // up here.
      EXPECT_THAT(ScriptedAndroid::I().calls, IsEmpty());
      EXPECT_THAT(NotificationTray::I().Scheduled(), IsEmpty());
      EXPECT_EQ(NotificationManger::notificationData(), "");
      EXPECT_TRUE(Engine::I().IsQuitting());
      EXPECT_TRUE(bridge.CloseActivity("Main") && bridge.SavePicToDICM("p.jpg") && !bridge.IsInstallApp("pkg"));
      EXPECT_EQ(bridge.GetMacAddr(), platform == "iOS" ? "" : Desktop::HardwareAddress());
      EXPECT_EQ(app.openedAddresses.size(), platform == "iOS" ? 1u : 0u);
    });
  }
}

TEST(Bridge, AFailureOnTheAndroidSideIsLoggedOrReachesTheCaller) {
  // There is no `prepare` step here, because Init() must run after the failing method has been
  // chosen.
  Driver app;
  app.ExpectError("failed");
  ScriptedAndroid& android = ScriptedAndroid::PlugIn();
  android.failingMethod = "SetStrictMode";
  SDKManager::I().Init();
  android.failingMethod = "SavePicToPhoto";
  EXPECT_FALSE(SDKManager::I().SavePicToDICM("p.jpg"));
  // One error is from Init(), which carries on, and one from SavePicToDICM(), which returns false.
  // Vibrate() does not catch its failure, so the caller gets the exception.
  EXPECT_EQ(app.errors.size(), 2u);
  android.failingMethod = "Vibrator";
  EXPECT_THROW(SDKManager::I().Vibrate(1), std::runtime_error);
}

TEST(Bridge, NoValueBreaksOutOfAMailLink) {
  Driver app({.prepare = StartBridge});
  // Each value tries to add a field of its own to the link. Encoding the question mark, equals
  // sign and ampersand keeps them inside their value, and the plus sign is encoded so that it
  // cannot be read as a space.
  SDKManager::I().SendEmail("a@example.com?cc=x", "1+1 &bcc=y", "$HOME\n#");
  EXPECT_THAT(app.openedAddresses,
              ElementsAre("mailto:a@example.com%3fcc%3dx?subject=1%2b1%20%26bcc%3dy&body=%24HOME%0a%23"));
}

TEST(Bridge, RoutesMessagesByTagAndSurvivesMalformedOnes) {
  Driver app;
  SDKManager& bridge = SDKManager::I();
  std::vector<std::string> heard;
  bridge.AddEvent("a", [&](int, const std::string&) { heard.push_back("replaced"); });
  bridge.AddEvent("a", [&](int code, const std::string& data) { heard.push_back(std::to_string(code) + ":" + data); });
  // An empty handler does not replace the one before it, whereas a second real handler for the
  // same tag does.
  bridge.AddEvent("a", {});
  // A missing code arrives as -1 and missing data as an empty text. A tag without a handler and an
  // empty message are dropped without a log line.
  for (const char* json : {R"({"tag": "a", "code": 1, "data": "x"})", R"({"tag": "a"})", R"({"tag": "b"})", ""}) {
    bridge.AndroidToGame(json);
  }
  // These are unfinished JSON, an array, a code of the wrong type and a code beyond the range of
  // int. Each is logged once and reaches no handler.
  for (const char* json :
       {R"({"tag": "a")", "[1]", R"({"tag": "a", "code": "one"})", R"({"tag": "a", "code": 1e99})"}) {
    bridge.AndroidToGame(json);
  }
  EXPECT_THAT(heard, ElementsAre("1:x", "-1:"));
  EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("malformed")).Times(4));
}

TEST(Social, AFailedShareIsLoggedAndRefusedPermissionsKeepTheirOrder) {
  Driver app;
  AppConfigs::logLevel = MyLogLevel::Warning;
  FacebookManager::I().Init();
  // Code 1 is a success and must log nothing; code 0 is the failure.
  SDKManager::I().AndroidToGame(R"({"tag": "sharePic", "code": 1, "data": "fine"})");
  SDKManager::I().AndroidToGame(R"({"tag": "ShareLink", "code": 0, "data": "offline"})");
  EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("Share Error")).Times(1));
  EXPECT_THAT(app.otherLogLines, Contains("Share Error -> offline"));
  // The result is what was asked for less what was granted, in the order of asking.
  EXPECT_THAT(FacebookManager::GetRefusePermission({"c", "b", "a"}, {"b"}), ElementsAre("c", "a"));
}

std::size_t ScheduledCount() { return NotificationTray::I().Scheduled().size(); }

TEST(Reminders, ARepeatIsRefusedAndADueOneReachesTheDesktop) {
  Driver app({.prepare = StartBridge});
  NotificationManger& reminders = NotificationManger::I();
  reminders.Notification("Bonus", "Ready", 100, 1);
  EXPECT_THAT(
      NotificationManger::notificationData(),
      testing::MatchesRegex(R"(\[\{"id":"1","startTime":"2025-03-0.T..:..:00[-+]..:..","time":100,"type":1\}\])"));
  app.clock.ShiftWallTime(30s);
  // The first reminder now has 70 s left. Another of the same type is refused if it would come
  // less than 10 s before or after it, as 61, 70 and 79 would; 80 is just far enough away. Zero
  // and negative delays are refused as well.
  for (const int refused : {70, 79, 61, 0, -5}) reminders.Notification("Bonus", "Repeat", refused, 1);
  EXPECT_EQ(ScheduledCount(), 1u);
  reminders.Notification("Bonus", "Later", 80, 1);
  // The same moment is fine for another type, as the comparison is made within one type only.
  reminders.Notification("Spin", "Other kind", 70, 2);
  PlayerGD::w().CanNotifications = false;
  reminders.Notification("Bonus", "Unwanted", 500, 1);
  EXPECT_EQ(ScheduledCount(), 3u);

  // Both reminders due in 70 s must stay silent at 69.9 s and appear by 70.1 s.
  app.Wait(69.9);
  EXPECT_THAT(app.notifications, IsEmpty());
  app.Wait(0.2);
  EXPECT_THAT(app.notifications, ElementsAre("Bonus: Ready", "Spin: Other kind"));
  EXPECT_EQ(Sdks::I().channelNotifications->Status(1), NotificationStatus::Unknown) << "it is taken off the tray";

  reminders.RemoveOverTime();
  // Refused requests use up no id, so 2 is "Later", the second one accepted, which still has about
  // 10 s to go.
  EXPECT_THAT(NotificationManger::notificationData(), testing::MatchesRegex(R"(\[\{"id":"2"[^}]*\}\])"));
  reminders.RemoveAllNotifiCation();
  EXPECT_EQ(ScheduledCount(), 0u);
  EXPECT_EQ(NotificationManger::notificationData(), "");
}

TEST(Reminders, OneThatTheStartCancelledCanBeAskedForAgain) {
  const TempFolder data;
  const auto start = [&] {
    Driver app({.dataFolder = data.Path(), .prepare = StartBridge});
    // The start clears what an earlier run scheduled. The stored record of that run must not make
    // the same request below count as a repeat.
    EXPECT_EQ(ScheduledCount(), 0u);
    NotificationManger::I().Notification("Bonus", "Ready", 100, 1);
    EXPECT_EQ(ScheduledCount(), 1u);
  };
  InOwnProcess(start);
  start();
}

TEST(Reminders, ThoseOfTheScenesAreReplacedAndCancelledByIdAndOutlastTheRun) {
  const TempFolder data;
  InOwnProcess([&] {
    Driver app({.scene = "services", .dataFolder = data.Path()});
    MGF::notifications.ScheduleNotification("Tindlewick", "Replaced", 0, 4000);
    // The same id as above, so this one takes the place of "Replaced".
    MGF::notifications.ScheduleNotification("Tindlewick", "Gift", 0, 5000);
    MGF::notifications.ScheduleNotification("Tindlewick", "Missed", 1, 60);
    MGF::notifications.ScheduleNotification("Tindlewick", "Cancelled", 2, 4000);
    MGF::notifications.CancelNotification(2);
  });
  // This run begins 3600 s after the first and moves on to 7200 s. "Gift" falls due in between, at
  // 5000 s, while "Missed" was due at 60 s, when no run was active, and is not made up for.
  Driver app({.dataFolder = data.Path(), .startTime = VirtualClock::kStart + 1h});
  app.clock.ShiftWallTime(1h);
  app.Step();
  EXPECT_THAT(app.notifications, ElementsAre("Tindlewick: Gift"));
}

TEST(Reminders, ThreadedWritesOfAQuickRunOfChangesLeaveTheLastList) {
  const TempFolder data;
  InOwnProcess([&] {
    Driver app({.scene = "services", .dataFolder = data.Path()});
    for (int id = 1; id <= 20; ++id) {
      MGF::notifications.ScheduleNotification("Tindlewick", "Reminder " + std::to_string(id), id, 4000);
      // Each pass leaves one reminder, the newest. The first pass cancels id 0, which was never
      // scheduled. If an older write finished after a newer one, the next run would find the wrong
      // reminder.
      MGF::notifications.CancelNotification(id - 1);
      app.Step();
    }
  });
  Driver app({.dataFolder = data.Path()});
  ASSERT_EQ(ScheduledCount(), 1u);
  EXPECT_EQ(NotificationTray::I().Scheduled().front().text, "Reminder 20");
}

TEST(StoredLists, AMalformedOneCountsAsEmpty) {
  const TempFolder data;
  // The tray's file has to exist before the driver starts, whereas the two stored lists below are
  // read at their first use.
  SafeFile::Write(data / "scheduled-notifications.json", "[{");
  Driver app({.dataFolder = data.Path(), .prepare = StartBridge});
  // This is valid JSON with an unreadable date, so the list fails at its contents and not at its
  // syntax.
  Stored().SetString("notiManagerDataKey", R"([{"startTime": "soon"}])");
  Stored().SetString("appInstallInfoData", "{oops");
  NotificationManger::I().Notification("Bonus", "Ready", 100, 1);
  EXPECT_EQ(ScheduledCount(), 1u);
  EXPECT_EQ(AppInstallManager::I().AllItems.size(), 4u);
  EXPECT_THAT(app.otherLogLines, Contains(HasSubstr("malformed")).Times(3));
}

TEST(Promotion, TheFirstUseStoresTheFourAppsInOrder) {
  Driver app({.settings = R"({"standIns": {"installedApps": ["com.example.wendgate"]}})", .prepare = StartBridge});
  EXPECT_EQ(AppInstallManager::I().GetItemByPkgName("com.example.wendgate")->state, AppItemState::Installed);
  EXPECT_EQ(AppInstallManager::I().GetItemByPkgName("com.example.other"), nullptr);
  // The stored text is compared to the letter, including the key `pakageName` and the order of the
  // fields. An app that was never installed has the zero date as its install time.
  EXPECT_THAT(Stored().GetString("appInstallInfoData"),
              testing::StartsWith(R"([{"pakageName":"com.example.tarnlow",)"
                                  R"("downloadUrl":"market://details?id=com.example.tarnlow",)"
                                  R"("installTime":"0001-01-01T00:00:00","state":2,"haveReward":false},)"));
}

TEST(Promotion, AnInstallIsRewardedOnceAndARemovedAppComesBackAfterEightDays) {
  Driver app({.prepare = StartScriptedBridge});
  AppInstallManager& apps = AppInstallManager::I();
  const auto newInstalls = [&](bool isInstalled) {
    ScriptedAndroid::I().results["IsInstallApp"] = isInstalled;
    return apps.GetNewInstallCount(true, true);
  };
  // All four apps count once. Removing them and installing them again brings no second reward.
  EXPECT_EQ(newInstalls(true), 4);
  EXPECT_EQ(newInstalls(false), 0);
  EXPECT_EQ(newInstalls(true), 0);
  // Eight days are 192 h. The first check comes at 190 h, when the app still counts as deleted,
  // and the second at 194 h, when it is offered again.
  app.clock.ShiftWallTime(8 * 24h - 2h);
  newInstalls(false);
  EXPECT_EQ(apps.AllItems[0].state, AppItemState::Deleted);
  app.clock.ShiftWallTime(4h);
  newInstalls(false);
  EXPECT_EQ(apps.AllItems[0].state, AppItemState::NoInstall);
}

TEST(Localisation, TheStoredChoiceWinsOverTheDevicesLanguageAndThatOverEnglish) {
  Driver app({.prepare = StartScriptedBridge});
  MultiLangManager& languages = MultiLangManager::I();
  const std::map<std::string, int> cases = {{"zh-TW", 2},  {"zh-CN", 1},       {"pt-BR", 12}, {"de", 7},
                                            {"nl-NL", -1}, {"zh-Hans-CN", -1}, {"", 0}};
  for (const auto& [name, type] : cases) {
    ScriptedAndroid::I().results["GetSystemyLanguage"] = name;
    languages.OutInit();
    EXPECT_EQ(MultiLangManager::GetSystemLangType(), type) << name;
    // An unknown language has type -1, which falls back to 0, English. The whole name has to
    // match: "zh-CN" is known and "zh-Hans-CN" is not.
    EXPECT_EQ(languages.langType, std::max(type, 0)) << name;
  }
  // The map runs in sorted order, so the device still reports "zh-TW", type 2, and the stored 5
  // has to win over it.
  Stored().SetInt("Multi_Language_Type", 5);
  languages.OutInit();
  EXPECT_EQ(languages.langType, 5);
}

TEST(Localisation, ALabelShowsItsKeysTextOrElseTheKey) {
  Driver app;
  Text* const play = app.Show(R"(<node><Text text="Play"/><MulitText AwakeSet="true"/></node>)")->Get<Text>();
  Text* const hidden = app.Show(R"(<node active="false"><Text/></node>)")->Get<Text>();
  // No table is loaded yet, so the key itself is the text and its placeholders are filled: {1} is
  // "2" and {0} is "5".
  MulitTextExtent::SetMulitText(hidden, "{1} of {0}", {"5", "2"});
  EXPECT_EQ(hidden->text, "2 of 5");

  // Keys are found regardless of case and the first of two alike is used, so "Play" becomes
  // "Spielen". The labels remember their key and values, which is why showing them again is
  // enough, even for an inactive one. There is no third value for {2}, so it stays as written.
  MulitText::Init({{"PLAY", "Spielen"}, {"play", "second"}, {"{1} of {0}", "{2} von"}});
  for (Text* label : {play, hidden}) MulitTextExtent::ReShowMulitText(label);
  EXPECT_EQ(play->text, "Spielen");
  EXPECT_EQ(hidden->text, "{2} von");
  EXPECT_EQ(MulitText::GetValue("Stop", false), "");
  MulitText::IsStrictMode = true;
  // In strict mode the case has to match, so "Play" is no longer found and comes back as the key.
  EXPECT_EQ(MulitText::GetValue("Play", true), "Play");
}

TEST(Tools, HapticTriggersComeAtTheirDelaysUnlessSwitchedOff) {
  Driver app({.scene = "services"});
  HapticFeedbackController& haptics = *HapticFeedbackController::instance();
  EXPECT_FALSE(haptics.IsSupported());
  std::vector<std::int64_t> frames;
  // The event is raised even though this device has no haptics. Frames are counted from the moment
  // of subscribing.
  haptics.onTrigger.Add([&, start = Time::FrameCount()](auto) { frames.push_back(Time::FrameCount() - start); });
  haptics.TriggerFeedbackMultipleTimes(HapticFeedbackController::FeedbackType::Success, 3, 0.11f);
  app.Wait(1);
  Stored().SetInt("HapticsDeactive", 1);
  haptics.Trigger(HapticFeedbackController::FeedbackType::Success);
  EXPECT_THAT(frames, ElementsAre(1, 4, 7));
}

TEST(Tools, TheOrientationIsToldOnceForEachTurn) {
  Driver app;
  std::vector<std::string> told;
  app.Show("<node><DeviceOrientation/></node>")
      ->Get<DeviceOrientation>()
      ->OrientationChangedEvent.Add([&](const std::string& orientation) { told.push_back(orientation); });
  // The square says nothing new, and 900 by 600 is still landscape, so four sizes give two
  // messages.
  for (const Vec2 size : {Vec2(800, 600), Vec2(600, 600), Vec2(900, 600), Vec2(600, 800)}) app.Resize(size);
  EXPECT_THAT(told, ElementsAre("landscape", "portrait"));
}

TEST(Tools, AScreenshotCountsFromTheLowerLeft) {
  Driver app;
  app.Show(R"(<node style="Picture" color="#ff0000" anchor="bottom-left" size="10 10"/>)");
  // A frame has to be drawn before the square can be captured.
  app.Step();
  const Pixel red{255, 0, 0, 255};
  // The area starts at x = -2 and y = 5 from the bottom, while the picture's rows count from the
  // top. Row 9 is therefore y = 5, inside the red square, and row 0 is y = 14, above it. Column 0
  // lies off the screen and is filled with opaque black; column 2 is the screen's first.
  const Picture part = ScreenshotTool::instance().TakeScreenshot(-2, 5, 20, 10, "corner");
  EXPECT_EQ(part.At(0, 9), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(part.At(2, 9), red);
  EXPECT_NE(part.At(2, 0), red);
  const Texture screen(ScreenshotTool::instance().TakeScreenshot());
  EXPECT_EQ(ScreenshotTool::instance().TakeScreenshot(screen).At(0, 749), red);
}

}  // namespace
}  // namespace tindlewick
