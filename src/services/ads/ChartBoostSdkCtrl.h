#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/singletons/SingleObject.h"
#include "services/sdk/ISecondAdNetworkSdk.h"

namespace tindlewick {

/// The adapter of the second ad network. Until its SDK is initialised it loads and shows nothing.
class ChartBoostSdkCtrl : public SingleObject<ChartBoostSdkCtrl> {
 public:
  /// Without an id it keeps the id and the signature that it has.
  void init(const std::optional<std::string>& id, const std::string& signature, bool autoStartLoad);
  bool CheckSDKIsInit() const { return chartboost && chartboost->IsInitialized(); }

  bool InterstitialAdIsLoad() const { return CheckSDKIsInit() && chartboost->HasInterstitial(); }
  void LoadInterstitialAd();
  void ShowInterstitialAd();

  bool VideoAdIsLoad() const { return CheckSDKIsInit() && _videoAdIsLoadOk; }
  /// The callback is told whether the load succeeded.
  void LoadVideoAd(Delegate<void(bool)> callback = {});
  /// The callback is told, at the close, whether the video was watched to its end.
  void ShowVideoAd(Delegate<void(bool)> playCallback);

 private:
  void DidCloseInsterAds() {}
  void OnCacheRewardedVideo();
  void OnFailToLoadRewardedVideo() { _loadVideoCallback(false); }
  void OnCompleteRewardedVideo() { _hasVideoReward = true; }
  void OnCloseRewardVideo() { _playVideoCallback(_hasVideoReward); }

  std::shared_ptr<ISecondAdNetworkSdk> chartboost;
  std::string appId;
  std::string signatrue;
  Delegate<void(bool)> _playVideoCallback;
  Delegate<void(bool)> _loadVideoCallback;
  bool _videoAdIsLoadOk = false;
  bool _hasVideoReward = false;
};

}  // namespace tindlewick
