/*
 * Starts the app with scripted SDKs and checks what the services send to them: platform detection,
 * analytics, privacy consent and the offerwall. Tests hand a Driver a scene, settings and a
 * prepare step, let frames or real time pass, tap buttons by path, then read the scripted SDKs,
 * the stored settings and the requests a loopback server saw. ConsentRun pairs such a server with
 * the app. Tables of app starts run each case through InOwnProcess, because the services keep
 * state in statics.
 */
#include <set>
#include <thread>

#include "data/CoinBalance.h"
#include "device/NotificationTray.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "rulebook/paytables/Paytables.h"
#include "services/ServicesTesting.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/AnalyticsHandlerGameAnalytics.h"
#include "services/bridge/AdIDTool.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/offerwall/OfferwallHandler.h"
#include "services/offerwall/TapjoyController.h"
#include "services/platform/CurrentPlatform.h"
#include "services/platform/EngineScriptUpdater.h"
#include "services/platform/MGF.h"
#include "services/platform/MGFConfiguration.h"
#include "services/sdk/ISecondOfferwallSdk.h"
#include "services/tools/HapticFeedbackController.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using Reply = LoopbackHttpServer::Reply;

void ScriptSdks() {
  ScriptedAnalytics::PlugIn();
  ScriptedOfferwall::PlugIn();
}

// Either end will do: the ad network is initialised once consent is settled, or the popup stands
// waiting for the player. Real time has to pass because the geolocation reply travels over a
// loopback connection.
void WaitForConsent(Driver& app) {
  app.WaitInRealTime(
      [&] { return PrivacyConsentHandler::instance()->adNetworkInitialized || app.Sees("ConsentPopup"); });
}

TEST(Platforms, EachHasItsNameTokensTextsAndReminders) {
  // token is the first half of an event token: "sto" and "016" give "sto016". reminds covers two
  // results that coincide in these rows, a scheduled notification and an offerwall user ID equal
  // to the advertising ID.
  struct Case {
    std::string settings, name, os, token, storePage;
    bool reminds;
  };
  const Case cases[] = {
      {OnPlatform("Android"), "Android", "android", "sto", "/apps/", true},
      {OnPlatform("FireOS"), "FireOS", "amazon", "fir", "/fireos/", true},
      {R"({"app": {"deviceModel": "Amazon Tablet"}})", "FireOS", "amazon", "fir", "/fireos/", true},
      {OnPlatform("iOS"), "iOS", "ios", "sto", "/ios/", false},
      {OnPlatform("Editor"), "Editor", "", "sto", "/ios/", false},
      {OnPlatform("macOS"), "Editor", "", "sto", "/ios/", false},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.settings);
    // A process per case gives statics such as AdIDReady their initial values again; otherwise a
    // later case would meet what an earlier one left behind.
    InOwnProcess([&] {
      Driver app({.scene = "services", .settings = expected.settings, .prepare = [] {
                    ScriptSdks();
                    ConsentToTracking();
                  }});
      WaitForConsent(app);
      app.WaitInRealTime([] { return AdIDTool::AdIDReady; });
      const bool isFireOS = expected.name == "FireOS";
      EXPECT_EQ(CurrentPlatform::instance().platform, expected.name);
      EXPECT_THAT(MGF::platformString.GetString("storeURL"), HasSubstr(expected.storePage));
      EXPECT_EQ(app.Sees("GameServices"), isFireOS);
      // On Fire OS the offerwall is not told about consent at all, so the optional stays empty
      // instead of holding false.
      EXPECT_EQ(ScriptedOfferwall::I().consent.has_value(), !isFireOS);
      EXPECT_EQ(ScriptedOfferwall::I().userId, expected.reminds ? AdIDTool::advertisingId : "");

      MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
      MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED, 5);
      AttributionEvent event{expected.token + "016", {{"os", expected.os}, {"deleteUser", "false"}}};
      if (expected.os.empty()) event.callbackParameters.erase(event.callbackParameters.begin());
      EXPECT_THAT(ScriptedAnalytics::I().events, ElementsAre(event, event));

      MGF::notifications.ScheduleNotification("Tindlewick", "Come back", 1, 60);
      EXPECT_EQ(NotificationTray::I().Scheduled().size(), expected.reminds ? 1u : 0u);
    });
  }
}

TEST(Platforms, TheConfigurationStartsOnceAndCanForceFireOS) {
  Driver app({.prepare = [] { Engine::I().GetDesktop().simulatedNetwork = Reachability::None; }});
  app.Show(R"(<node include="Services/MGFConfiguration"><MGFConfiguration isAmazon="true"/></node>)");
  // This second node must start nothing again: one platform line stays in the log, still naming
  // FireOS although isAmazon is absent here.
  app.Show(R"(<node include="Services/MGFConfiguration"/>)");
  EXPECT_THAT(app.otherLogLines, ElementsAre("Platform is FireOS"));
  EXPECT_EQ(app.FindAll("GameAnalytics").size(), 1u);
  EXPECT_TRUE(MGFConfiguration::startedWithoutInternetConnection);
  EXPECT_THAT(
      [] { MGF::platformString.GetString("x"); },
      testing::ThrowsMessage<std::invalid_argument>("stringID x not found. Check PlatformStringConfiguration."));
}

TEST(Platforms, ThreadedListenersComeAndGoWhileFramesRun) {
  Driver app;
  app.Show("<node><EngineScriptUpdater/></node>");
  int frames = 0;
  EngineScriptUpdater::onUpdate.Add([&] { ++frames; });
  // Add and Remove get the same Action object. The jthread asks for a stop and joins in its
  // destructor, and being declared after app it ends before app is destroyed.
  std::jthread other([](std::stop_token stop) {
    for (const Action listener = [] {}; !stop.stop_requested(); std::this_thread::yield()) {
      EngineScriptUpdater::onUpdate.Add(listener);
      EngineScriptUpdater::onUpdate.Remove(listener);
    }
  });
  app.Step(200);
  EXPECT_EQ(frames, 200);
}

TEST(Analytics, EveryEventHasATokenOfItsOwnInBothTables) {
  Driver app;
  const std::vector<std::string> events = Engine::I().GetSettings().Keys("analytics.eventTokens");
  std::set<std::string> tokens;
  // The loop header switches to the Fire OS strings after the first pass. Paytables are created
  // inside the loop, so each pass reads their tracking IDs afresh.
  for (int table = 0; table < 2; ++table, AnalyticsHandlerAdjust::SetFireOSStrings()) {
    for (const std::string& event : events) tokens.insert(AnalyticsTokens::Get(event));
    for (const std::string_view machine : Paytables::ClassNames()) {
      const auto paytable = Paytables::Create(machine);
      tokens.insert({paytable->dealTrackingID, paytable->dealTrackingIDMulti});
    }
  }
  // A set drops duplicates, so a token reused across the two tables would leave the total short of
  // 214, which is 107 for each.
  EXPECT_EQ(tokens.size(), 2u * (80 + 27));
  EXPECT_THAT(tokens, testing::Each(testing::SizeIs(6)));
}

TEST(Analytics, TheProviderDecidesWhereAnEventGoes) {
  using enum AnalyticsProvider::ServiceProvider;
  Driver app({.prepare = [] {
    ScriptSdks();
    ConsentToTracking();
  }});
  AnalyticsConfiguration configuration;
  // Three passes send the same two events, yet one pair is recorded in the end, so two of the
  // providers leave no trace in the scripted SDKs. An empty event name is refused under all three.
  for (const auto provider : {EngineAnalytics, GameAnalytics, Debug}) {
    configuration.serviceProvider = provider;
    MGF::analytics.Init(configuration);
    MGF::analytics.TrackEvent("deal");
    MGF::analytics.TrackEvent("win", 3);
    EXPECT_THAT([] { MGF::analytics.TrackEvent("", 1.5f); },
                testing::ThrowsMessage<std::invalid_argument>("eventID must not be an empty string"));
  }
  EXPECT_THAT(ScriptedAnalytics::I().designEvents,
              ElementsAre(testing::Pair("deal", std::nullopt), testing::Pair("win", 3.f)));
  EXPECT_THAT(ScriptedAnalytics::I().events, IsEmpty());
}

constexpr const char* kInEu = R"({"ip": "10.0.0.1", "zip": null, "latitude": null, "extra": 1,
                                  "location": {"languages": [{"code": "de"}], "is_eu": true}})";
constexpr const char* kOutsideEu = R"({"location": {"is_eu": false}})";

/// One start of the scene front end's services, with a geolocation server.
struct ConsentRun {
  // The access key holds & and =, which would split the query if sent unescaped; the request shows
  // them as %26 and %3d. An empty storedState leaves the setting unwritten, as on a first start.
  explicit ConsentRun(const Reply& reply, const std::string& storedState = "", std::string scene = "services")
      : app({.scene = std::move(scene),
             .settings = R"({"consent": {"accessKey": "secret&x=1", "geolocationAddress": ")" + server.Url() + "\"}}",
             .prepare = [&] {
               ScriptSdks();
               server.On("/check", reply);
               if (!storedState.empty()) Stored().SetString("PrivacyConsentGiven", storedState);
             }}) {}

  static std::string State() { return Stored().GetString("PrivacyConsentGiven"); }

  // Members are built in declaration order and app's settings call server.Url(), so server must
  // come first. It also outlives app on destruction.
  LoopbackHttpServer server;
  Driver app;
};

TEST(Consent, InTheEuThePlayerMustAnswerAndMayChangeTheAnswer) {
  ConsentRun run({.body = kInEu});
  Driver& app = run.app;
  WaitForConsent(app);
  EXPECT_EQ(run.server.Requests().at(0).target, "/check?access_key=secret%26x%3d1&output=json");
  EXPECT_TRUE(PrivacyConsentHandler::instance()->userWithinEU);
  EXPECT_FALSE(app.Sees("ConsentPopup/Close"));

  app.Tap("ConsentPopup/PrivacyPolicy");
  EXPECT_THAT(app.openedAddresses, ElementsAre("https://example.com/privacy"));
  EXPECT_EQ(app.TextOf("ConsentPopup/PrivacyPolicy/Label"), "Read our privacy policy");
  // Where it cannot be opened, the link names the address instead.
  app.opensAddresses = false;
  app.Tap("ConsentPopup/PrivacyPolicy");
  app.Step();
  EXPECT_EQ(app.TextOf("ConsentPopup/PrivacyPolicy/Label"), "Not opened here. Visit https://example.com/privacy");
  EXPECT_FALSE(app.Sees("ConsentPopup/PrivacyPolicy/Line"));
  app.opensAddresses = true;
  // No opens a second step, and Back returns to the question. Until Agree is tapped the answer
  // does not count: the state stays NotAsked and the offerwall holds no value, not even false.
  for (const char* button : {"No", "Back", "No"}) app.Tap(button);
  EXPECT_EQ(run.State(), "NotAsked");
  EXPECT_EQ(ScriptedOfferwall::I().consent, std::nullopt);
  app.Tap("Agree");
  EXPECT_EQ(run.State(), "ConsentGivenNo");
  EXPECT_EQ(ScriptedOfferwall::I().consent, false);
  EXPECT_EQ(ScriptedAnalytics::I().gameAnalyticsStarts, 0);
  EXPECT_THAT(ScriptedAnalytics::I().events, IsEmpty());

  // A second load of the scene leaves the first handler, and its popup, in charge.
  Engine::I().LoadScene("services");
  app.Step(3);
  EXPECT_EQ(World::I().FindComponents<PrivacyConsentHandler>(true).size(), 1u);
  EXPECT_EQ(World::I().FindComponents<HapticFeedbackController>(true).size(), 1u);
  for (const char* button : {"ConsentPopup/Close", "Yes"}) {
    PrivacyConsentHandler::instance()->ShowConsentPopup();
    app.Tap(button);
    EXPECT_FALSE(app.Sees("ConsentPopup"));
  }
  EXPECT_EQ(run.State(), "ConsentGivenYes");
  EXPECT_EQ(ScriptedOfferwall::I().consent, true);
  EXPECT_EQ(ScriptedAnalytics::I().gameAnalyticsStarts, 1);
  EXPECT_EQ(ScriptedAnalytics::I().Count("APP_INSTALL"), 1);
  EXPECT_EQ(run.server.Requests().size(), 1u);
}

TEST(Consent, OnlyAReplyThatNamesALocationSettlesItAndNoneLeaksTheKey) {
  // Settling takes a complete reply, neither error nor redirect, with a boolean is_eu; a body that
  // says false does not help a status of 500. Several rows carry the key in the reply, so quoting
  // one in the log would show up in the last check.
  const std::pair<Reply, const char*> cases[] = {
      {{.body = kOutsideEu}, "NotNeeded"},
      {{.status = 500, .body = kOutsideEu}, "UnknownCountry"},
      {{.body = kOutsideEu, .cutOff = true}, "UnknownCountry"},
      {{.body = ""}, "UnknownCountry"},
      {{.body = R"({"secret&x=1)"}, "UnknownCountry"},
      {{.body = R"({"success": false, "error": {"info": "invalid key secret&x=1"}})"}, "UnknownCountry"},
      {{.body = R"({"location": {"is_eu": "secret&x=1"}})"}, "UnknownCountry"},
      {{.body = R"({"location": {"is_eu": null}})"}, "UnknownCountry"},
      {{.body = std::string(100'000, '[')}, "UnknownCountry"},
      {{.status = 302, .headers = {{"Location", "file:///etc/passwd?secret"}}}, "UnknownCountry"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.first.body.substr(0, 80));
    InOwnProcess([&] {
      ConsentRun run(one.first);
      WaitForConsent(run.app);
      EXPECT_EQ(run.State(), one.second);
      // Only a player known to be outside the European Union needs no consent.
      const bool located = run.State() == "NotNeeded";
      // An unknown country is treated like one inside the EU: consent is set to false and game
      // analytics stays off. NotNeeded gives true and one start.
      EXPECT_EQ(ScriptedOfferwall::I().consent, located);
      EXPECT_EQ(ScriptedAnalytics::I().gameAnalyticsStarts, located ? 1 : 0);
      EXPECT_EQ(PrivacyConsentHandler::instance()->userWithinEU, !located);
      EXPECT_THAT(ScriptedAnalytics::I().events, IsEmpty());
      EXPECT_THAT(run.app.otherLogLines, Not(Contains(HasSubstr("secret"))));
    });
  }
}

TEST(Consent, AStoredAnswerIsAppliedWithoutALookUp) {
  struct Case {
    const char* stored;
    std::size_t lookUps;
    bool allowed, withinEu;
  };
  // The server answers outside the EU each time, so withinEu can be true only through the stored
  // answer. UnknownCountry and an unreadable state cause one look-up and take its result.
  for (const Case& expected :
       {Case{"ConsentGivenYes", 0, true, true}, Case{"ConsentGivenNo", 0, false, true},
        Case{"NotNeeded", 0, true, false}, Case{"UnknownCountry", 1, true, false}, Case{"garbage", 1, true, false}}) {
    SCOPED_TRACE(expected.stored);
    InOwnProcess([&] {
      ConsentRun run({.body = kOutsideEu}, expected.stored);
      WaitForConsent(run.app);
      EXPECT_EQ(run.server.Requests().size(), expected.lookUps);
      EXPECT_EQ(ScriptedOfferwall::I().consent, expected.allowed);
      EXPECT_EQ(PrivacyConsentHandler::instance()->userWithinEU, expected.withinEu);
      EXPECT_THAT(ScriptedAnalytics::I().events, IsEmpty());
    });
  }
}

TEST(Consent, WaitsForANetworkAndTakesTheShippedEmptyAddressForAFailure) {
  Driver app({.scene = "services"});
  Engine::I().GetDesktop().simulatedNetwork = Reachability::None;
  // Five seconds offline must settle nothing. Once a connection appears, the look-up without an
  // address ends as UnknownCountry.
  app.Wait(5);
  EXPECT_FALSE(PrivacyConsentHandler::instance()->adNetworkInitialized);
  Engine::I().GetDesktop().simulatedNetwork = Reachability::Carrier;
  app.Step(3);
  EXPECT_EQ(ConsentRun::State(), "UnknownCountry");
}

TEST(Consent, AnUnknownCountryIsAskedAgainAndMayAnswerInTheOptions) {
  // A second failed look-up keeps the stored state: consent is false, but no popup appears.
  ConsentRun run({.status = 503}, "UnknownCountry");
  Driver& app = run.app;
  WaitForConsent(app);
  EXPECT_EQ(run.server.Requests().size(), 1u);
  EXPECT_EQ(run.State(), "UnknownCountry");
  EXPECT_EQ(ScriptedOfferwall::I().consent, false);
  EXPECT_EQ(ScriptedAnalytics::I().gameAnalyticsStarts, 0);
  EXPECT_FALSE(app.Sees("ConsentPopup"));

  Engine::I().LoadScene("modeSelection");
  app.Step(2);
  app.Tap("TopBar/Options");
  app.Tap("ButtonsEU/Privacy");
  app.Tap("ConsentPopup/Content/Question/Yes");
  EXPECT_EQ(run.State(), "ConsentGivenYes");
  EXPECT_EQ(ScriptedOfferwall::I().consent, true);
  EXPECT_EQ(ScriptedAnalytics::I().gameAnalyticsStarts, 1);
  EXPECT_EQ(ScriptedAnalytics::I().Count("APP_INSTALL"), 1);
}

TEST(Consent, NothingOfThePlayerLeavesBeforeAYesAndARefusalAfterItStopsAndForgets) {
  ConsentRun run({.body = kInEu}, "", "start");
  Driver& app = run.app;
  const ScriptedAnalytics& analytics = ScriptedAnalytics::I();
  const auto play = [] {
    MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::BONUS_COLLECTED);
    AnalyticsHandlerGameAnalytics().TrackEvent("deal");
  };
  // The options popup may still be open from an earlier answer, and is opened only if it is not in
  // sight. A yes takes one tap, a no must be confirmed with Agree.
  const auto answerInTheOptions = [&](bool consents) {
    if (!app.Sees("UIOptionPopup")) app.Tap("TopBar/Options");
    app.Tap("ButtonsEU/Privacy");
    if (consents) return app.Tap("ConsentPopup/Content/Question/Yes");
    app.Tap("ConsentPopup/Content/Question/No");
    app.Tap("Agree");
  };
  WaitForConsent(app);
  play();
  app.Step(3);
  EXPECT_EQ(analytics.config, std::nullopt);
  EXPECT_THAT(analytics.events, IsEmpty());
  EXPECT_THAT(analytics.designEvents, IsEmpty());
  EXPECT_EQ(analytics.gameAnalyticsStarts, 0);
  EXPECT_EQ(ScriptedOfferwall::I().userId, "");

  app.Tap("ConsentPopup/Content/Question/Yes");
  app.Step();
  play();
  ASSERT_TRUE(analytics.config.has_value());
  EXPECT_EQ(analytics.config->appToken, "storeapp0001");
  EXPECT_EQ(analytics.Count("APP_INSTALL"), 1);
  EXPECT_EQ(analytics.Count("BONUS_COLLECTED"), 1);
  EXPECT_EQ(analytics.designEvents.size(), 1u);
  EXPECT_EQ(analytics.gameAnalyticsStarts, 1);
  EXPECT_FALSE(ScriptedOfferwall::I().userId.empty());

  // Only the first refusal after the yes is a withdrawal.
  Engine::I().LoadScene("modeSelection");
  app.Step(2);
  for (int refusal = 0; refusal < 2; ++refusal) answerInTheOptions(false);
  // This round after both refusals must add nothing, so the counts from before stay at 1.
  play();
  EXPECT_EQ(run.State(), "ConsentGivenNo");
  EXPECT_EQ(ScriptedOfferwall::I().consent, false);
  EXPECT_EQ(analytics.gameAnalyticsStops, 1);
  EXPECT_EQ(analytics.Count("BONUS_COLLECTED"), 1);
  EXPECT_EQ(analytics.designEvents.size(), 1u);
  EXPECT_EQ(analytics.Count("DELETE_USER"), 1);
  // With play() silenced, the withdrawal is the last event. Its deleteUser is "true", where the
  // ordinary events of the platform test carry "false".
  const AttributionEvent& forget = analytics.events.back();
  EXPECT_THAT(forget.callbackParameters, Contains(std::pair<std::string, std::string>("deleteUser", "true")));

  // A yes again starts the game analytics anew.
  answerInTheOptions(true);
  EXPECT_EQ(analytics.gameAnalyticsStarts, 2);
  EXPECT_EQ(analytics.Count("APP_INSTALL"), 2);
}

OfferwallHandler& ShowHandler(Driver& app) {
  return *app.Show("<node><OfferwallHandler/></node>")->Get<OfferwallHandler>();
}

TEST(Offerwall, OnlySoundCreditsBecomeCoins) {
  Driver app({.prepare = ScriptSdks});
  ScriptedOfferwall& sdk = ScriptedOfferwall::I();
  OfferwallHandler& handler = ShowHandler(app);
  std::vector<std::string> balances;
  handler.SetUpdateCashAction([&] { balances.push_back(Stored().GetString("coins")); });

  handler.ShowOfferwall();
  EXPECT_THAT(sdk.placementsShown, ElementsAre("DefaultOfferWall"));
  // The balance starts at 2000, so "250" makes 2250. Zero, negative, empty and non-decimal texts
  // are dropped, and so is 99999999999999999999, too large for 64 bits. The last credit fits, but
  // 2250 + 9223372036854775800 passes the signed 64-bit maximum, so the balance stops at
  // 9223372036854775807.
  for (const char* credits : {"250", "0", "-5", "many", "", "1e3", "99999999999999999999", "9223372036854775800"}) {
    sdk.pendingCredits = credits;
    sdk.onClosed();
    app.Step(2);
  }
  // A report without credits is ignored, as is one sent to a disabled handler. With the balance at
  // its maximum, the missing third entry in balances is what tells.
  sdk.onCredited({});
  handler.SetEnabled(false);
  sdk.onCredited({{"credits", "1"}});
  EXPECT_THAT(balances, ElementsAre("2250", "9223372036854775807"));
}

TEST(Offerwall, ABalanceThatIsNoNumberIsKeptAside) {
  Driver app;
  // Each unreadable balance moves to a numbered key of its own, so the second does not overwrite
  // the first. The grant then counts from 2000 and gives 2050.
  for (const char* text : {"12x", "lots"}) {
    Stored().SetString("coins", text);
    CoinBalance::Grant(50);
    EXPECT_EQ(Stored().GetString("coins"), "2050");
  }
  EXPECT_EQ(Stored().GetString("coins.damaged-1"), "12x");
  EXPECT_EQ(Stored().GetString("coins.damaged-2"), "lots");
}

TEST(Offerwall, ThePlacardLiesAboveTheConsentPopupAndOutlastsAScene) {
  Driver app({.scene = "services"});
  WaitForConsent(app);
  ShowHandler(app).ShowOfferwall();
  PrivacyConsentHandler::instance()->ShowConsentPopup();
  // Placard and popup both survive the change of scene, and the placard covers Yes until it is
  // closed.
  Engine::I().LoadScene("bare");
  app.Wait(1);
  EXPECT_FALSE(app.CanTap("Yes"));
  app.Tap("OfferwallPlacard/Close");
  EXPECT_TRUE(app.CanTap("Yes"));
}

TEST(Offerwall, TheRolloutFileDecidesOnceWhetherTheSecondSdkConnects) {
  // These shares leave nothing to chance: 100 or more stores 1, and 0 stores 0. Text that is no
  // number, or a 404 even with 100 in its body, stores 0.
  const std::pair<Reply, int> cases[] = {
      {{.body = "100\n"}, 1}, {{.body = "2147483647"}, 1},         {{.body = "0"}, 0},
      {{.body = "all"}, 0},   {{.status = 404, .body = "100"}, 0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.first.body);
    InOwnProcess([&] {
      LoopbackHttpServer server;
      server.On("/share", one.first);
      Driver app({.settings = R"({"offerwall": {"rolloutAddress": ")" + server.Url("/share") + "\"}}"});
      app.Show("<node><TapjoyController/></node>");
      app.WaitInRealTime([] { return Stored().HasKey("IsActiveTapjoyAdSdk_1"); });
      // The second controller finds the stored decision, so the server gets no further request.
      app.Show("<node><TapjoyController/></node>");
      app.Wait(1);
      EXPECT_EQ(Stored().GetInt("IsActiveTapjoyAdSdk_1"), one.second);
      // A stored 1 keeps the second SDK unconnected; 0 lets it connect.
      EXPECT_EQ(Sdks::I().secondOfferwall->IsConnected(), one.second == 0);
      EXPECT_EQ(server.Requests().size(), 1u);
    });
  }
}

TEST(Offerwall, WithoutTheWebSevenInstallsInTenStayUnconnected) {
  Driver app;
  TapjoyController& controller =
      *app.Show(R"(<node><TapjoyController usedWeb="false"/></node>)")->Get<TapjoyController>();
  int unconnected = 0;
  for (int install = 0; install < 200; ++install) {
    // Without the key the next start counts as a new install. The second StartConnectTapjoy must
    // keep the lot already drawn.
    Stored().DeleteKey(controller.key);
    controller.StartConnectTapjoy();
    const bool lot = controller.GetValue();
    controller.StartConnectTapjoy();
    ASSERT_EQ(controller.GetValue(), lot);
    unconnected += lot;
  }
  // Seven in ten of 200 is 140. The standard deviation is about 6.5, so the margin of 20 is
  // roughly three of them.
  EXPECT_NEAR(unconnected, 140, 20);
}

}  // namespace
}  // namespace tindlewick
