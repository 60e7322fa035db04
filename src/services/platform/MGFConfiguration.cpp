/*
 * Starts the scene front end's services from the flags on the component. The order matters: the
 * platform's name is settled first, because the platform strings and the notification handler are
 * both chosen by it. Platform strings are always started, the other two only on request.
 */
#include "services/platform/MGFConfiguration.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "framework/Util.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/platform/CurrentPlatform.h"
#include "services/platform/MGF.h"
#include "services/platform/PlatformStringConfiguration.h"

namespace tindlewick {

void MGFConfiguration::OnCreate() {
  // The flag is static, so a second configuration, for instance after a scene is loaded again,
  // starts nothing. Calling Init directly bypasses this test.
  if (isInitialised) return;
  Init();
  startedWithoutInternetConnection = !Util::NetAvailable();
}

void MGFConfiguration::Init() {
  isInitialised = true;
  CurrentPlatform& current = CurrentPlatform::instance();
  if (isAmazon) current.SetPlatformToAmazon();
  Log::Debug("Platform is " + current.platform);

  const auto* gameServices = World::I().FindComponent<FireOSGameServices>();
  if (gameServices && !current.IsFireOS()) gameServices->GetNode()->Destroy();

  InitPlatformString();
  if (Notifications) InitNotifications();
  if (Analytics) InitAnalytics();
}

void MGFConfiguration::InitPlatformString() {
  MGF::platformString.Init(*GetNode()->Require<PlatformStringConfiguration>());
}

void MGFConfiguration::InitNotifications() { MGF::notifications.Init(); }

void MGFConfiguration::InitAnalytics() {
  using enum AnalyticsProvider::ServiceProvider;
  const AnalyticsConfiguration& configuration = *GetNode()->Require<AnalyticsConfiguration>();
  const bool needsSetUp = configuration.serviceProvider == GameAnalytics || configuration.serviceProvider == Adjust;
  // Only these two providers get the object instantiated, and a configuration without one is
  // accepted.
  if (needsSetUp && configuration.gameAnalyticsObject) configuration.gameAnalyticsObject->Instantiate();
  MGF::analytics.Init(configuration);
}

}  // namespace tindlewick
