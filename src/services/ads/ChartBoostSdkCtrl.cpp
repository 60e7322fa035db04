/*
 * Wraps the second network's SDK: init starts it and binds its events, the load methods fill its
 * cache and the show methods play from it. Loads and shows return early until CheckSDKIsInit
 * holds. A video's result takes two events, since completion only sets a flag and the close hands
 * that flag to the play callback.
 */
#include "services/ads/ChartBoostSdkCtrl.h"

#include "framework/Util.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void ChartBoostSdkCtrl::init(const std::optional<std::string>& id, const std::string& signature, bool autoStartLoad) {
  // Both fields are replaced together or not at all, so an id keeps the signature it came with.
  if (id) {
    appId = *id;
    signatrue = signature;
  }
  Util::Log("Init Id: " + appId);
  chartboost = Sdks::I().secondAdNetwork;
  chartboost->Start(appId, signatrue);
  // With automatic caching off, the load methods here decide when an ad is cached.
  chartboost->SetAutoCacheAds(false);
  chartboost->onInterstitialClosed.Add(this, &ChartBoostSdkCtrl::DidCloseInsterAds);
  chartboost->onRewardedVideoCompleted.Add(this, &ChartBoostSdkCtrl::OnCompleteRewardedVideo);
  chartboost->onRewardedVideoCached.Add(this, &ChartBoostSdkCtrl::OnCacheRewardedVideo);
  chartboost->onRewardedVideoFailedToLoad.Add(this, &ChartBoostSdkCtrl::OnFailToLoadRewardedVideo);
  chartboost->onRewardedVideoClosed.Add(this, &ChartBoostSdkCtrl::OnCloseRewardVideo);
  chartboost->onInitialized.Add(this, [this, autoStartLoad](bool hasSucceeded) {
    if (!autoStartLoad || !hasSucceeded) return;
    LoadInterstitialAd();
    LoadVideoAd();
  });
  Util::Log("The second ad network is set up");
}

void ChartBoostSdkCtrl::LoadInterstitialAd() {
  if (!CheckSDKIsInit() || chartboost->HasInterstitial()) return;
  chartboost->Cache(AdKind::Interstitial);
  Util::Log("Caching an interstitial of the second network");
}

void ChartBoostSdkCtrl::ShowInterstitialAd() {
  if (!CheckSDKIsInit()) return;
  chartboost->Show(AdKind::Interstitial);
  Util::Log("Showing an interstitial of the second network");
}

void ChartBoostSdkCtrl::LoadVideoAd(Delegate<void(bool)> callback) {
  _loadVideoCallback = std::move(callback);
  if (!CheckSDKIsInit() || _videoAdIsLoadOk) return;
  chartboost->Cache(AdKind::Rewarded);
  Util::Log("Caching a video of the second network");
}

void ChartBoostSdkCtrl::ShowVideoAd(Delegate<void(bool)> playCallback) {
  if (!CheckSDKIsInit()) return;
  _playVideoCallback = std::move(playCallback);
  // The show uses up the cached video, so the next LoadVideoAd caches again. The reward flag is
  // cleared so that a video closed early is not answered with true because of the one before.
  _videoAdIsLoadOk = false;
  _hasVideoReward = false;
  chartboost->Show(AdKind::Rewarded);
}

void ChartBoostSdkCtrl::OnCacheRewardedVideo() {
  Util::Log("have a video Load success");
  _videoAdIsLoadOk = true;
  _loadVideoCallback(true);
}

}  // namespace tindlewick
