/*
 * Routes events to the one handler that the configuration selects. The manager is created on first
 * use with a silent handler, and Init swaps in the chosen one, so events tracked before Init reach
 * no service.
 */
#include "services/analytics/AnalyticsManager.h"

#include <map>
#include <stdexcept>

#include "services/analytics/AnalyticsConfiguration.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/AnalyticsHandlerGameAnalytics.h"
#include "services/analytics/SilentAnalyticsHandlers.h"
#include "services/platform/HandlerCreator.h"

namespace tindlewick {

AnalyticsManager& AnalyticsManager::instance() {
  static AnalyticsManager manager;
  return manager;
}

AnalyticsManager::AnalyticsManager() : analyticsHandler(std::make_unique<SilentAnalyticsHandler>()) {}

void AnalyticsManager::Init(const AnalyticsConfiguration& configuration) {
  using AnalyticsProvider::ServiceProvider;
  const std::map<ServiceProvider, std::unique_ptr<IAnalyticsHandler> (*)()> handler = {
      {ServiceProvider::EngineAnalytics, HandlerCreator<AnalyticsHandlerEngineAnalytics>::Create<IAnalyticsHandler>},
      {ServiceProvider::GameAnalytics, HandlerCreator<AnalyticsHandlerGameAnalytics>::Create<IAnalyticsHandler>},
      {ServiceProvider::Adjust, HandlerCreator<AnalyticsHandlerAdjust>::Create<IAnalyticsHandler>},
      {ServiceProvider::Debug, HandlerCreator<AnalyticsHandlerDebug>::Create<IAnalyticsHandler>},
  };
  // An unlisted provider makes at() throw std::out_of_range, and the handler in use then stays.
  analyticsHandler = handler.at(configuration.serviceProvider)();
  analyticsHandler->Init(configuration);
}

IAnalyticsHandler& AnalyticsManager::HandlerFor(const std::string& eventID) {
  // Checked here, so that an empty id is refused even while a silent handler is in use.
  if (eventID.empty()) throw std::invalid_argument("eventID must not be an empty string");
  return *analyticsHandler;
}

}  // namespace tindlewick
