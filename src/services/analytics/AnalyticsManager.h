#pragma once

#include <memory>
#include <string>

#include "services/analytics/IAnalyticsHandler.h"

namespace tindlewick {

/// The scene front end's door to analytics. Until `Init` has chosen a handler, events are dropped.
class AnalyticsManager {
 public:
  static AnalyticsManager& instance();

  void Init(const AnalyticsConfiguration& configuration);

  /// An empty id throws std::invalid_argument.
  void TrackEvent(const std::string& eventID) { HandlerFor(eventID).TrackEvent(eventID); }
  void TrackEvent(const std::string& eventID, float value) { HandlerFor(eventID).TrackEvent(eventID, value); }
  void TrackEvent(const std::string& eventID, int value) { HandlerFor(eventID).TrackEvent(eventID, value); }

 private:
  AnalyticsManager();

  IAnalyticsHandler& HandlerFor(const std::string& eventID);

  std::unique_ptr<IAnalyticsHandler> analyticsHandler;
};

}  // namespace tindlewick
