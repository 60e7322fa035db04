#pragma once

#include <vector>

#include "services/analytics/IAnalyticsHandler.h"
#include "services/consent/TrackingConsent.h"
#include "services/sdk/IGameAnalyticsSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

struct GameAnalyticsKeys {
  std::string gameKey;
  std::string secretKey;
};

/// Sends each event as a design event, only with the player's consent, which also starts and stops the SDK itself.
class AnalyticsHandlerGameAnalytics final : public IAnalyticsHandler {
 public:
  void Init(const AnalyticsConfiguration&) override {}
  void TrackEvent(const std::string& eventID) override { Send(eventID, std::nullopt); }
  void TrackEvent(const std::string& eventID, float value) override { Send(eventID, value); }
  void TrackEvent(const std::string& eventID, int value) override { TrackEvent(eventID, static_cast<float>(value)); }

  std::vector<int> platformIndices;
  std::vector<std::string> gameKeys;
  std::vector<std::string> secretKeys;

 private:
  static void Send(const std::string& eventID, std::optional<float> value) {
    if (TrackingConsent::IsGiven()) Sdks::I().gameAnalytics->NewDesignEvent(eventID, value);
  }
};

}  // namespace tindlewick
