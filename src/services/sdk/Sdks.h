#pragma once

#include <memory>

namespace tindlewick {

class IAdvertisingIdSource;
class IAndroidSide;
class IAttributionSdk;
class IBuilderNotificationSdk;
class IChannelNotificationSdk;
class IGameAnalyticsSdk;
class IHapticFacility;
class IMobileAdsSdk;
class IOfferwallSdk;
class ISecondAdNetworkSdk;
class ISecondOfferwallSdk;
class ISocialNetworkSdk;

/// The one place where everything outside the game is plugged in. The app fills every socket before the first scene;
/// a test may then put a script of its own into any of them.
///
/// An implementation is called on the main thread and raises its events there: one that hears from another thread
/// hands over with Engine::Post.
struct Sdks {
  static Sdks& I() {
    static Sdks sdks;
    return sdks;
  }

  std::shared_ptr<IAndroidSide> android;
  std::shared_ptr<IAdvertisingIdSource> advertisingId;
  std::shared_ptr<IHapticFacility> haptics;
  std::shared_ptr<IMobileAdsSdk> mobileAds;
  std::shared_ptr<ISecondAdNetworkSdk> secondAdNetwork;
  std::shared_ptr<IOfferwallSdk> offerwall;
  std::shared_ptr<ISecondOfferwallSdk> secondOfferwall;
  std::shared_ptr<IAttributionSdk> attribution;
  std::shared_ptr<IGameAnalyticsSdk> gameAnalytics;
  std::shared_ptr<IChannelNotificationSdk> channelNotifications;
  std::shared_ptr<IBuilderNotificationSdk> builderNotifications;
  /// Empty in every build.
  std::shared_ptr<ISocialNetworkSdk> socialNetwork;
};

}  // namespace tindlewick
