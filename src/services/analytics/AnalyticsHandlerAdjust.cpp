/*
 * Sends events to the attribution service and holds the SDK's start back until the player
 * consents. On Fire OS, Init switches the table of tokens, from which an event's name is then read
 * as its token. StartSdk parks its configuration and StartWhenAllowed uses it up, so the latter
 * has to be called again once consent is given.
 */
#include "services/analytics/AnalyticsHandlerAdjust.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "services/consent/TrackingConsent.h"
#include "services/platform/CurrentPlatform.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

/// Each event's setting lists its tokens in this order.
enum class Build { Store, FireOS };

// Rebuilds the whole table from the settings. Where an event lists "a1" and "b2", Store (0) takes
// "a1" and FireOS (1) takes "b2"; where it lists "a1" alone, FireOS leaves the event out, and it
// then goes by its name.
void UseTokensOf(Build build) {
  const Settings& settings = Engine::I().GetSettings();
  const auto column = static_cast<std::size_t>(build);
  AnalyticsTokens::Table table;
  for (const std::string& event : settings.Keys("analytics.eventTokens")) {
    const std::vector<std::string> tokens = settings.Texts("analytics.eventTokens." + event);
    if (column < tokens.size()) table[event] = tokens[column];
  }
  AnalyticsTokens::Set(std::move(table));
}

/// What StartSdk was given, until the player's consent lets the SDK start.
std::optional<AttributionConfig>& WaitingStart() {
  static std::optional<AttributionConfig> config;
  return config;
}

// Null for any other platform, where Send leaves "os" out.
const char* OsName(const std::string& platform) {
  if (platform == CurrentPlatform::ANDROID) return "android";
  if (platform == CurrentPlatform::FIREOS) return "amazon";
  if (platform == CurrentPlatform::IOS) return "ios";
  return nullptr;
}

}  // namespace

void AnalyticsHandlerAdjust::SetStoreStrings() { UseTokensOf(Build::Store); }
void AnalyticsHandlerAdjust::SetFireOSStrings() { UseTokensOf(Build::FireOS); }

std::string AnalyticsHandlerAdjust::AppToken() {
  const bool isFireOS = CurrentPlatform::instance().IsFireOS();
  return Engine::I().GetSettings().Text(isFireOS ? "analytics.appTokenFireOS" : "analytics.appToken");
}

void AnalyticsHandlerAdjust::StartSdk(AttributionConfig config) {
  // A second call before consent replaces the first configuration.
  WaitingStart() = std::move(config);
  StartWhenAllowed();
}

void AnalyticsHandlerAdjust::StartWhenAllowed() {
  std::optional<AttributionConfig>& config = WaitingStart();
  if (!config || !TrackingConsent::IsGiven()) return;
  if (const auto& sdk = Sdks::I().attribution) sdk->Start(*config);
  // Used up, so that a later call does not start the SDK twice.
  config.reset();
}

// The request to forget the player goes whatever the consent says: a refusal is what sends it.
void AnalyticsHandlerAdjust::Send(const std::string& token, bool deleteUser) {
  if (!deleteUser && !TrackingConsent::IsGiven()) return;
  AttributionEvent event{.token = token};
  if (const char* os = OsName(CurrentPlatform::instance().platform)) event.callbackParameters.emplace_back("os", os);
  event.callbackParameters.emplace_back("deleteUser", deleteUser ? "true" : "false");
  Sdks::I().attribution->TrackEvent(event);
}

void AnalyticsHandlerAdjust::Init(const AnalyticsConfiguration&) {
  // Elsewhere the table already in use stays.
  if (CurrentPlatform::instance().IsFireOS()) SetFireOSStrings();
}

void AnalyticsHandlerAdjust::TrackWithoutValue(const std::string& eventID) {
  Log::Debug("An attribution event cannot track a value: sending " + eventID + " without it");
  TrackEvent(eventID);
}

}  // namespace tindlewick
