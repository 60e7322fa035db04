/*
 * Runs the first scene: OnCreate puts up the loader and makes sure of a balance, then OnStart
 * counts the start, sends at most one return event and begins to read the next scenes ahead.
 * HideLoader brings up the start button, and is reached when the player data arrives, when the
 * network returns or when a Facebook login answers. The flag waitForInternetConnection links these
 * paths: PlayerDataLoaded sets it, OnUpdate polls on it, and HideLoader reads it to decide on the
 * Facebook holder.
 */
#include "scenes/menus/StartScreen.h"

#include <fmt/core.h>

#include <cmath>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "data/StoredTime.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "scenes/SceneSound.h"
#include "scenes/Scenes.h"
#include "scenes/StoredCount.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/SceneOffers.h"
#include "scenes/popups/SyncConflictPopup.h"
#include "scenes/popups/UINoticePopup.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/platform/CurrentPlatform.h"
#include "services/platform/MGF.h"
#include "services/sdk/IAttributionSdk.h"

namespace tindlewick {
namespace {

namespace Keys = PlayerPrefKeys;

bool HasInternet() { return Engine::I().GetDesktop().Network() != Reachability::None; }

/// The return events, longest absence first.
struct ReturnEvent {
  double seconds;
  const AnalyticsEvent& event;
};
// The order matters, as TrackNotificationsEvents takes the first row that the absence reaches.
// 700,000 seconds passes over the three longer rows and stops at 604,800, one week; with the
// shortest row first, every absence of a day or more would count as 24 hours.
const ReturnEvent kReturnEvents[] = {
    {2'419'200, AnalyticsHandlerAdjust::NOTIFICATION_4_WEEKS},
    {1'814'400, AnalyticsHandlerAdjust::NOTIFICATION_3_WEEKS},
    {1'209'600, AnalyticsHandlerAdjust::NOTIFICATION_2_WEEKS},
    {604'800, AnalyticsHandlerAdjust::NOTIFICATION_1_WEEK},
    {259'200, AnalyticsHandlerAdjust::NOTIFICATION_72_HOURS},
    {172'800, AnalyticsHandlerAdjust::NOTIFICATION_48_HOURS},
    {86'400, AnalyticsHandlerAdjust::NOTIFICATION_24_HOURS},
};

}  // namespace

void StartScreen::OnCreate() {
  _instance = this;
  CoinBalance::SettleWhatWasDecided();
  waitingForPlayerData = true;
  SetActive(startButton, false);
  SetActive(facebookSyncHolder, false);
  SetActive(playerDataLoader, true);
  // From here on the tables see the gift and the pack offers.
  SceneOffers::PlugIn();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) {
    cloud->startScreen.Set(this);
    cloud->conflictPopup.Set(syncConflictPopup.Get());
  }
  InitAdjust();
  // The stored text is tested, not its number, so a player who has spent everything keeps a stored
  // balance of 0 and only a missing one gets the starting coins.
  if (Stored().GetString(Keys::Coins).empty()) CoinBalance::Set(CoinBalance::kStartingCoins);
}

void StartScreen::InitAdjust() {
  const Settings& settings = Engine::I().GetSettings();
  AttributionConfig config;
  // Fire OS reports under an app token of its own.
  config.appToken =
      settings.Text(CurrentPlatform::instance().IsFireOS() ? "analytics.appTokenFireOS" : "analytics.appToken");
  config.environment = AttributionConfig::Environment::Production;
  config.logLevel = AttributionConfig::LogLevel::Info;
  config.eventBuffering = true;
  config.sendInBackground = false;
  config.launchDeferredDeeplink = true;
  config.log = [](const std::string& line) { Log::Debug(line); };
  AnalyticsHandlerAdjust::StartSdk(std::move(config));
}

void StartScreen::OnStart() {
  Stored().SetInt(Keys::Debugmode, 0);
  Stored().SetInt(Keys::ShowSessionInterstitial, 1);
  CountUp(Keys::NumerOfStarts_1_3);
  // Only a speed of 0 is replaced; any other stored choice stays.
  if (Stored().GetInt(Keys::GameSpeed) == 0) Stored().SetInt(Keys::GameSpeed, 2);
  ModeSelection::fromGameScreen = false;
  // This has to come before the count goes up below, since the first start is known by a count
  // that is still 0. The switches stored here are also what UpdateSoundSettings reads next.
  if (Stored().GetInt(Keys::NumerOfStarts) == 0) {
    Stored().SetInt(Keys::IsSoundOn, 1);
    Stored().SetInt(Keys::IsAmbientOn, 1);
    // With the last start set to now, TrackNotificationsEvents measures an absence of about 0
    // seconds on the first run and no return event matches.
    StoredTime::Write(Keys::LastStartupDateTime, DateTime::Now());
    StoredTime::Write(Keys::FirstStartupDateTime, DateTime::Now());
    Stored().SetInt(Keys::ShowNotifications, 1);
  }
  SceneSound::LoopMusic();
  UpdateSoundSettings();
  CountUp(Keys::NumerOfStarts);
  // Comes after the count, because a count of 0 makes it return without doing anything.
  TrackNotificationsEvents();
  if (Stored().GetInt(Keys::HasReceivedLoginCoins) == 1) SetActive(loginBubble, false);
  // The menu's first frame shows them.
  Engine::I().PrepareSheets(ModeSelection::SoonSeen(), *GetNode());
  StartRoutine(PrepareScenes());
}

// One a frame, after the screen's first: going to the menu or a table then only builds its nodes.
Routine StartScreen::PrepareScenes() {
  for (const std::string_view scene : {Scenes::kModeSelection, Scenes::kGame, Scenes::kGameMulti}) {
    co_await NextFrame();
    Engine::I().PrepareScene(std::string(scene));
  }
}

void StartScreen::UpdateSoundSettings() {
  SceneSound::SetVolumes(Stored().GetInt(Keys::IsSoundOn) == 1, Stored().GetInt(Keys::IsAmbientOn) == 1);
}

void StartScreen::TrackNotificationsEvents() {
  // Returning here also leaves the stored last start as it was.
  if (Stored().GetInt(Keys::ShowNotifications) == 0 || Stored().GetInt(Keys::NumerOfStarts) == 0) return;
  const DateTime now = DateTime::Now();
  // A last start that cannot be read counts as this one.
  const DateTime lastStart = StoredTime::Read(Keys::LastStartupDateTime).value_or(now);
  // Whole seconds only: 86,399.9 becomes 86,399 and does not yet reach the 24-hour row.
  const double seconds = std::floor((now - lastStart).TotalSeconds());
  Log::Debug(fmt::format("secondsSinceLastStart: {}", static_cast<std::int64_t>(seconds)));
  const AnalyticsEvent* event = nullptr;
  for (const ReturnEvent& row : kReturnEvents) {
    if (seconds >= row.seconds) {
      event = &row.event;
      break;
    }
  }
  // The bonus event is the fallback for an absence of less than a day. CoinGift::ReceiveGift sets
  // the flag, and 0 seconds left means that the wait for the next gift is over.
  if (!event && Stored().GetInt(Keys::HasToTrackNotificationEvent) == 1 &&
      CoinGift::GetInstance().GetRemainingSeconds() == 0) {
    event = &AnalyticsHandlerAdjust::NOTIFICATION_COLLECT_BONUS;
  }
  if (event) {
    MGF::analytics.TrackEvent(*event);
    Log::Debug(fmt::format("Tracking Event: {}", event->name));
    // Any event sent uses up the flag, not just the bonus one: after three days away the 72-hour
    // event goes out, and the bonus event has to wait for the next gift received.
    Stored().SetInt(Keys::HasToTrackNotificationEvent, 0);
  }
  // Written last, as the absence above is measured from the old value.
  StoredTime::Write(Keys::LastStartupDateTime, now);
}

void StartScreen::OnUpdate() {
  // Does nothing unless the player data arrived while offline, and then waits for the network to
  // return.
  if (!waitForInternetConnection || !HasInternet()) return;
  waitingForPlayerData = false;
  // Cleared before HideLoader, which keeps the Facebook holder hidden while this is set. Clearing
  // it also makes this branch run once per wait.
  waitForInternetConnection = false;
  HideLoader();
}

void StartScreen::PlayerDataLoaded() {
  waitingForPlayerData = false;
  // Being offline does not hold back the start button; it only keeps the Facebook holder hidden
  // until OnUpdate sees a connection.
  waitForInternetConnection = !HasInternet();
  HideLoader();
}

void StartScreen::HideLoader() {
  SetActive(startButton, true);
  SetActive(playerDataLoader, false);
  const PlayFabHandler* cloud = PlayFabHandler::instance();
  // Login is offered when there is no cloud handler or nobody is logged in to it, but not while
  // waiting for the network.
  SetActive(facebookSyncHolder, (!cloud || !cloud->isLoggedIn) && !waitForInternetConnection);
}

void StartScreen::ShowLoader() {
  SetActive(startButton, false);
  SetActive(playerDataLoader, true);
  SetActive(facebookSyncHolder, false);
}

void StartScreen::StartButtonPressed() {
  SceneSound::Button();
  Scenes::Load(Scenes::kModeSelection);
}

void StartScreen::FacebookLoginButtonPressed() {
  // The login may answer at once, as it does without a cloud service: the loader goes up before it.
  ShowLoader();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) {
    cloud->LoginWithFacebook({this, &StartScreen::FBLoginCallback});
  } else {
    FBLoginCallback(false);
  }
}

void StartScreen::FBLoginCallback(bool success) {
  // The loader goes down after a failure too, so the player can still start without a login.
  HideLoader();
  if (!success) UINoticePopup::TellLoginFailed();
}

}  // namespace tindlewick
