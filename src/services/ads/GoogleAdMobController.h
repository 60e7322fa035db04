#pragma once

#include <memory>
#include <string>

#include "framework/singletons/SingleObject.h"
#include "services/sdk/IMobileAdsSdk.h"

namespace tindlewick {

/// The adapter of the mobile ads SDK: it holds one interstitial and one rewarded ad. A failed load is only logged.
class GoogleAdMobController : public SingleObject<GoogleAdMobController> {
 public:
  /// Asks for one ad of each kind once the SDK is ready.
  void Init(std::string idInters, std::string idVideo, bool isLogOpen);
  static AdRequest CreateAdRequest() { return {}; }

  bool currentIntersIsLoadOk() const { return interstitialAd && interstitialAd->IsLoaded(); }
  /// Replaces the interstitial, even a loaded one.
  void RequestInterstitial();
  void ShowInterstitialAd();
  void DestroyInterstitialAd() { interstitialAd.reset(); }

  bool currentVidoAdIsLoadOk() const { return rewardedAd && rewardedAd->IsLoaded(); }
  /// Leaves a loaded video in place.
  void LoadRewardedAd();
  /// The callback learns once whether the reward was earned: at the reward, or when the video closes or fails to
  /// show without one, or at once when none is loaded.
  void ShowRewardedAd(Delegate<void(bool)> loadVideoCallback);

  /// Raised when an interstitial has closed or has failed to show.
  Action OnAdClosedEvent;

 private:
  void OnInterstitialFailedToShow(const std::string& error);
  void RewardedAd_OnAdLoaded() { Report("Rewarded ad loaded"); }
  void RewardedAd_OnAdFailedToLoad(const std::string& error) { Report("Rewarded ad failed to load: " + error); }
  void RewardedAd_OnAdOpening() {}
  void RewardedAd_OnAdFailedToShow(const std::string& error);
  void RewardedAd_OnAdClosed() { AnswerVideo(false); }
  void RewardedAd_OnUserEarnedReward() { AnswerVideo(true); }
  /// The first answer of a video is its only one: an SDK may report a reward twice, and the close comes after it.
  void AnswerVideo(bool isEarned);
  void Report(const std::string& line) const;

  std::shared_ptr<IFullScreenAd> interstitialAd;
  std::shared_ptr<IFullScreenAd> rewardedAd;
  std::string interstitialAdUnitId;
  std::string rewardedAdAdUnitId;
  Delegate<void(bool)> m_CurrentWatchVidoCallback;
  bool openLog = true;
};

}  // namespace tindlewick
