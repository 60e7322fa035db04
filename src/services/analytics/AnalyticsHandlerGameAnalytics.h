#pragma once

#include <vector>

#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/IGameAnalyticsSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

struct GameAnalyticsKeys {
  std::string gameKey;
  std::string secretKey;
};

/// Sends each event as a design event. The SDK itself is started by the player's consent.
class AnalyticsHandlerGameAnalytics final : public IAnalyticsHandler {
 public:
  void Init(const AnalyticsConfiguration&) override {}
  void TrackEvent(const std::string& eventID) override { Sdk().NewDesignEvent(eventID, std::nullopt); }
  void TrackEvent(const std::string& eventID, float value) override { Sdk().NewDesignEvent(eventID, value); }
  void TrackEvent(const std::string& eventID, int value) override { TrackEvent(eventID, static_cast<float>(value)); }

  std::vector<int> platformIndices;
  std::vector<std::string> gameKeys;
  std::vector<std::string> secretKeys;

 private:
  static IGameAnalyticsSdk& Sdk() { return *Sdks::I().gameAnalytics; }
};

}  // namespace tindlewick
