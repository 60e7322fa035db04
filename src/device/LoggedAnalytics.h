#pragma once

#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IGameAnalyticsSdk.h"

namespace tindlewick {

/// Stands in for both analytics services: events go to the log and nowhere else.
class LoggedAnalytics final : public IAttributionSdk, public IGameAnalyticsSdk {
 public:
  void Start(const AttributionConfig& config) override;
  void TrackEvent(const AttributionEvent& event) override;

  void Initialize() override;
  void Stop() override;
  void NewDesignEvent(const std::string& name, std::optional<float> value) override;
};

}  // namespace tindlewick
