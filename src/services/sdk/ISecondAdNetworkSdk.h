#pragma once

#include <string>

#include "helpers/Delegate.h"
#include "services/sdk/IMobileAdsSdk.h"

namespace tindlewick {

/// A network that keeps one ad of each kind for the game's default location.
class ISecondAdNetworkSdk {
 public:
  virtual ~ISecondAdNetworkSdk() = default;

  /// Answered, in a later frame, by `onInitialized`.
  virtual void Start(const std::string& appId, const std::string& signature) = 0;
  virtual void SetAutoCacheAds(bool isOn) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool HasInterstitial() const = 0;
  virtual void Cache(AdKind kind) = 0;
  virtual void Show(AdKind kind) = 0;

  Event<bool> onInitialized;
  Event<> onInterstitialClosed;
  Event<> onRewardedVideoCached;
  Event<> onRewardedVideoFailedToLoad;
  Event<> onRewardedVideoCompleted;
  Event<> onRewardedVideoClosed;
};

}  // namespace tindlewick
