#pragma once

#include "engine/scene/Node.h"
#include "services/analytics/AnalyticsProvider.h"

namespace tindlewick {

class AnalyticsConfiguration : public Component {
 public:
  AnalyticsProvider::ServiceProvider serviceProvider = AnalyticsProvider::ServiceProvider::EngineAnalytics;
  /// The template of the game-analytics service's set-up object.
  Handle<Node> gameAnalyticsObject;

  TEMPLATE_FIELDS(AnalyticsConfiguration, Component, serviceProvider, gameAnalyticsObject)
};

}  // namespace tindlewick
