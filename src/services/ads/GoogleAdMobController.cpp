/*
 * Holds the current interstitial and rewarded ad and turns their SDK events into one close event
 * and one answer per video. Each request creates a new ad object, binds its handlers and only then
 * calls Load, so that even an immediate result is heard.
 */
#include "services/ads/GoogleAdMobController.h"

#include "engine/platform/Log.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void GoogleAdMobController::Init(std::string idInters, std::string idVideo, bool isLogOpen) {
  interstitialAdUnitId = std::move(idInters);
  rewardedAdAdUnitId = std::move(idVideo);
  openLog = isLogOpen;
  const auto requestFirstAds = [this] {
    RequestInterstitial();
    LoadRewardedAd();
  };
  // The unit ids must be stored before this, because requestFirstAds reads them.
  Sdks::I().mobileAds->Initialize({this, requestFirstAds});
}

void GoogleAdMobController::RequestInterstitial() {
  DestroyInterstitialAd();
  interstitialAd = Sdks::I().mobileAds->CreateAd(AdKind::Interstitial, interstitialAdUnitId);
  IFullScreenAd& ad = *interstitialAd;
  ad.onLoaded.Add(this, [this] { Report("Interstitial loaded"); });
  ad.onFailedToLoad.Add(this, [this](const std::string& error) { Report("Interstitial failed to load: " + error); });
  ad.onFailedToShow.Add(this, &GoogleAdMobController::OnInterstitialFailedToShow);
  ad.onClosed.Add(this, [this] { OnAdClosedEvent(); });
  ad.Load(CreateAdRequest());
}

void GoogleAdMobController::ShowInterstitialAd() {
  // A copy, because an ad that fails at once is replaced from within its own Show.
  if (currentIntersIsLoadOk()) std::shared_ptr(interstitialAd)->Show();
}

// Whoever waits for the close would otherwise wait for ever.
void GoogleAdMobController::OnInterstitialFailedToShow(const std::string& error) {
  Report("Interstitial failed to show: " + error);
  // Comes last because its handlers can lead back to RequestInterstitial, which drops the very ad
  // that is reporting.
  OnAdClosedEvent();
}

void GoogleAdMobController::LoadRewardedAd() {
  // A loaded video is kept, while one that is still loading or has failed is dropped and requested
  // anew.
  if (currentVidoAdIsLoadOk()) return;
  rewardedAd.reset();
  rewardedAd = Sdks::I().mobileAds->CreateAd(AdKind::Rewarded, rewardedAdAdUnitId);
  Report("Requesting a rewarded ad");
  IFullScreenAd& ad = *rewardedAd;
  ad.onLoaded.Add(this, &GoogleAdMobController::RewardedAd_OnAdLoaded);
  ad.onFailedToLoad.Add(this, &GoogleAdMobController::RewardedAd_OnAdFailedToLoad);
  ad.onOpening.Add(this, &GoogleAdMobController::RewardedAd_OnAdOpening);
  ad.onFailedToShow.Add(this, &GoogleAdMobController::RewardedAd_OnAdFailedToShow);
  ad.onClosed.Add(this, &GoogleAdMobController::RewardedAd_OnAdClosed);
  ad.onUserEarnedReward.Add(this, &GoogleAdMobController::RewardedAd_OnUserEarnedReward);
  ad.Load(CreateAdRequest());
}

void GoogleAdMobController::ShowRewardedAd(Delegate<void(bool)> loadVideoCallback) {
  if (!currentVidoAdIsLoadOk()) return loadVideoCallback(false);
  // Stored before Show, as a video that fails at once answers through this field.
  m_CurrentWatchVidoCallback = std::move(loadVideoCallback);
  rewardedAd->Show();
}

void GoogleAdMobController::RewardedAd_OnAdFailedToShow(const std::string& error) {
  Report("Rewarded ad failed to show: " + error);
  AnswerVideo(false);
}

void GoogleAdMobController::AnswerVideo(bool isEarned) {
  // The exchange empties the field before the call. A reward answers true and the close that
  // follows finds nothing to call, while a close without a reward answers false.
  if (const Delegate<void(bool)> answer = std::exchange(m_CurrentWatchVidoCallback, {})) answer(isEarned);
}

void GoogleAdMobController::Report(const std::string& line) const {
  if (openLog) Log::Debug(line);
}

}  // namespace tindlewick
