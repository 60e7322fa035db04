#include "services/consent/PrivacyConsentHandler.h"

#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Util.h"
#include "helpers/JsonHelper.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/consent/LocationData.h"
#include "services/consent/TrackingConsent.h"
#include "services/platform/CurrentPlatform.h"
#include "services/sdk/IGameAnalyticsSdk.h"
#include "services/sdk/IOfferwallSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

using enum PrivacyConsentHandler::UserConsentStates;

std::string LookUpAddress() {
  const Settings& settings = Engine::I().GetSettings();
  return settings.Text("consent.geolocationAddress") +
         "/check?access_key=" + HttpForm::Escape(settings.Text("consent.accessKey")) + "&output=json";
}

}  // namespace

PrivacyConsentHandler::UserConsentStates PrivacyConsentHandler::GetSavedUserConsentState() {
  const std::string name = Engine::I().Stored().GetString(playerPrefKey);
  if (name.empty()) SaveUserConsentState(NotAsked);
  return EnumFromName<UserConsentStates>(name).value_or(NotAsked);
}

void PrivacyConsentHandler::SaveUserConsentState(UserConsentStates state) {
  Engine::I().Stored().SetString(playerPrefKey, EnumName(state));
}

void PrivacyConsentHandler::TrackInstall() {
  AnalyticsHandlerAdjust::Send(AnalyticsHandlerAdjust::APP_INSTALL, /*deleteUser=*/false);
}

void PrivacyConsentHandler::DeleteUser() {
  AnalyticsHandlerAdjust::Send(AnalyticsHandlerAdjust::DELETE_USER, /*deleteUser=*/true);
}

std::optional<LocationData> PrivacyConsentHandler::ReadLocation(const HttpTransfer& reply) {
  const auto fail = [](const std::string& error) {
    Log::Warning("WWW error: " + error);
    return std::nullopt;
  };
  if (!reply.Ok()) return fail(reply.error);
  try {
    LocationData data = JsonHelper::DecodeJosn<LocationData>(reply.body);
    if (!data.location.is_eu.has_value()) return fail("the reply names no location");
    return data;
  } catch (const JsonError&) {
    return fail("the reply is malformed");
  }
}

void PrivacyConsentHandler::OnStart() {
  if (instance() != this) return;
  consentPopup->Hide();
  waitForInternetConnection = !Util::NetAvailable();
  if (!waitForInternetConnection) CheckConsent();
}

void PrivacyConsentHandler::OnUpdate() {
  if (!waitForInternetConnection || !Util::NetAvailable()) return;
  waitForInternetConnection = false;
  CheckConsent();
}

void PrivacyConsentHandler::CheckConsent() {
  const UserConsentStates state = GetSavedUserConsentState();
  if (state == NotAsked || state == UnknownCountry) {
    StartRoutine(RequestLocationData());
    return;
  }
  userWithinEU = state != NotNeeded;
  ConsentReceived(false);
}

Routine PrivacyConsentHandler::RequestLocationData() {
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(LookUpAddress()));
  while (!transfer->IsDone()) co_await NextFrame();
  RequestFinished(ReadLocation(*transfer));
}

void PrivacyConsentHandler::RequestFinished(const std::optional<LocationData>& locationData) {
  if (locationData && (locationData->location.is_eu == true || userWithinEU)) {
    userWithinEU = true;
    return ShowConsentPopup();
  }
  SaveUserConsentState(locationData ? NotNeeded : UnknownCountry);
  // A player who may be in the European Union is offered the question in the options.
  if (!locationData) userWithinEU = true;
  ConsentReceived(false);
}

void PrivacyConsentHandler::ConsentReceived(bool consentUpdated) {
  const bool isAllowed = TrackingConsent::IsGiven();
  if (!CurrentPlatform::instance().IsFireOS()) Sdks::I().offerwall->SetConsent(isAllowed);
  isAllowed ? StartTracking() : StopTracking();
  if (consentUpdated) isAllowed ? TrackInstall() : DeleteUser();
  adNetworkInitialized = true;
}

void PrivacyConsentHandler::StartTracking() {
  if (!std::exchange(gameAnalyticsInitialized, true)) Sdks::I().gameAnalytics->Initialize();
  AnalyticsHandlerAdjust::StartWhenAllowed();
}

// A refusal after a yes ends the game analytics of this run at once, not only from the next start.
void PrivacyConsentHandler::StopTracking() {
  if (std::exchange(gameAnalyticsInitialized, false)) Sdks::I().gameAnalytics->Stop();
}

void PrivacyConsentHandler::ShowConsentPopup() { consentPopup->Show(GetSavedUserConsentState() != NotAsked); }

}  // namespace tindlewick
