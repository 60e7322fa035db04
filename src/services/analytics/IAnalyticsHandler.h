/*
 * Defines the interface that AnalyticsManager calls for the chosen service. The configuration is
 * only forward-declared here, so an Init that reads it must include its header.
 */
#pragma once

#include <string>

namespace tindlewick {

class AnalyticsConfiguration;

/// Passes events on to one analytics service.
class IAnalyticsHandler {
 public:
  virtual ~IAnalyticsHandler() = default;

  virtual void Init(const AnalyticsConfiguration& configuration) = 0;
  virtual void TrackEvent(const std::string& eventID) = 0;
  virtual void TrackEvent(const std::string& eventID, float value) = 0;
  virtual void TrackEvent(const std::string& eventID, int value) = 0;
};

}  // namespace tindlewick
