#include "device/Device.h"

#include "device/IdleSdks.h"
#include "device/LoggedAnalytics.h"
#include "device/NotificationTray.h"
#include "device/Placard.h"
#include "device/StandInAds.h"
#include "device/StandInAndroid.h"
#include "device/StandInNotifications.h"
#include "device/StandInOfferwall.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "engine/templates/Register.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

StandInAds::Supply AdSupply() {
  const auto supply = EnumFromName<StandInAds::Supply>(Engine::I().GetSettings().Text("standIns.ads"));
  if (!supply) throw std::runtime_error("the setting standIns.ads must be Loaded, Missing or Failing");
  return *supply;
}

}  // namespace

void RegisterDeviceComponents() { RegisterComponents<Placard>(); }

void PlugInStandIns() {
  const auto android = std::make_shared<StandInAndroid>();
  const auto analytics = std::make_shared<LoggedAnalytics>();
  // One object fills two sockets in two places: android and analytics are each shared by both. A
  // faulty ads setting throws while this list is still being built, so Sdks keeps what it held
  // before.
  Sdks::I() = {.android = android,
               .advertisingId = android,
               .haptics = std::make_shared<NoHaptics>(),
               .mobileAds = std::make_shared<StandInAds>(AdSupply()),
               .secondAdNetwork = std::make_shared<IdleAdNetwork>(),
               .offerwall = std::make_shared<StandInOfferwall>(),
               .secondOfferwall = std::make_shared<IdleOfferwall>(),
               .attribution = analytics,
               .gameAnalytics = analytics,
               .channelNotifications = std::make_shared<StandInChannelNotifications>(),
               .builderNotifications = std::make_shared<StandInBuilderNotifications>()};
  // Without this, a list left by the last run would stay unread until something first asked for
  // the tray.
  NotificationTray::Resume();
}

}  // namespace tindlewick
