/*
 * Provides handlers that accept events and drop them. The base serves as the manager's handler
 * before Init, and its two final subclasses give the factory a separate type per provider.
 */
#pragma once

#include "services/analytics/IAnalyticsHandler.h"

namespace tindlewick {

class SilentAnalyticsHandler : public IAnalyticsHandler {
 public:
  void Init(const AnalyticsConfiguration&) override {}
  void TrackEvent(const std::string&) override {}
  void TrackEvent(const std::string&, float) override {}
  void TrackEvent(const std::string&, int) override {}
};

/// The two providers that send nothing.
class AnalyticsHandlerEngineAnalytics final : public SilentAnalyticsHandler {};
class AnalyticsHandlerDebug final : public SilentAnalyticsHandler {};

}  // namespace tindlewick
