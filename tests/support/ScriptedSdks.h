#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "helpers/StringHelper.h"
#include "services/analytics/AnalyticsTokens.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/sdk/IAndroidSide.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IGameAnalyticsSdk.h"
#include "services/sdk/IOfferwallSdk.h"
#include "services/sdk/Sdks.h"

// SDKs that record what they are told. Plug one in from DriverOptions::prepare, and reach it later through `I`.
// Ads are in ScriptedAds.h; what is scheduled can be read from device/NotificationTray.h.
namespace tindlewick {

template <class Script, auto socket, auto... moreSockets>
struct Scripted {
  static Script& PlugIn() {
    const auto script = std::make_shared<Script>();
    Sdks::I().*socket = script;
    ((Sdks::I().*moreSockets = script), ...);
    return *script;
  }
  static Script& I() { return dynamic_cast<Script&>(*(Sdks::I().*socket)); }

 private:
  Scripted() = default;
  friend Script;
};

struct ScriptedAnalytics final : IAttributionSdk,
                                 IGameAnalyticsSdk,
                                 Scripted<ScriptedAnalytics, &Sdks::attribution, &Sdks::gameAnalytics> {
  /// How often the attribution event of that name was sent.
  int Count(std::string_view eventName) const {
    return static_cast<int>(std::ranges::count(events, AnalyticsTokens::Get(eventName), &AttributionEvent::token));
  }

  void Start(const AttributionConfig& given) override { config = given; }
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
  void Initialize() override { ++gameAnalyticsStarts; }
  void Stop() override { ++gameAnalyticsStops; }
  void NewDesignEvent(const std::string& name, std::optional<float> value) override {
    designEvents.emplace_back(name, value);
  }

  std::optional<AttributionConfig> config;
  std::vector<AttributionEvent> events;
  int gameAnalyticsStarts = 0;
  int gameAnalyticsStops = 0;
  std::vector<std::pair<std::string, std::optional<float>>> designEvents;
};

/// The player may be tracked, as one known to be outside the European Union may from the first start. Without it no
/// event of play reaches an analytics SDK.
inline void ConsentToTracking() {
  PrivacyConsentHandler::SaveUserConsentState(PrivacyConsentHandler::UserConsentStates::NotNeeded);
}

struct ScriptedOfferwall final : IOfferwallSdk, Scripted<ScriptedOfferwall, &Sdks::offerwall> {
  void SetUserId(const std::string& id) override { userId = id; }
  void SetConsent(bool isGiven) override { consent = isGiven; }
  void SetPaused(bool paused) override { isPaused = paused; }
  void ShowOfferwall(const std::string& placement) override { placementsShown.push_back(placement); }
  void RequestCredits() override {
    ++creditRequests;
    const std::string credits = std::exchange(pendingCredits, "0");
    onCredited({{"credits", credits}, {"totalCredits", credits}});
  }

  /// The answer to the next request.
  std::string pendingCredits = "0";
  int creditRequests = 0;
  std::vector<std::string> placementsShown;
  std::string userId;
  std::optional<bool> consent;
  bool isPaused = false;
};

struct ScriptedAndroid final : IAndroidSide, Scripted<ScriptedAndroid, &Sdks::android> {
  AndroidRef FindClass(std::string_view name) override { return {std::string(name)}; }
  AndroidRef CurrentActivity() override { return {"activity"}; }
  AndroidValue Call(const AndroidRef&, std::string_view method, const std::vector<AndroidValue>& arguments) override {
    std::string call(method);
    for (const AndroidValue& argument : arguments) {
      std::visit(
          [&]<class T>(const T& value) {
            if constexpr (!std::is_class_v<T> || std::same_as<T, std::string>)
              call += "|" + StringHelper::ToText(value);
          },
          argument);
    }
    calls.push_back(call);
    if (method == failingMethod) throw std::runtime_error(failingMethod + " failed");
    return results[std::string(method)];
  }

  /// As "method|argument|argument".
  std::vector<std::string> calls;
  std::map<std::string, AndroidValue> results;
  std::string failingMethod;
};

}  // namespace tindlewick
