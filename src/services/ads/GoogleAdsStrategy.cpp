/*
 * Passes the manager's ad calls to GoogleAdMobController and keeps the one callback that waits for
 * an interstitial to end. A close, a failed show and a missing ad all lead to OnAdClosedEvent,
 * which empties that field before it runs the callback. The answer of a played video goes through
 * the scheduler and arrives after a short delay.
 */
#include "services/ads/GoogleAdsStrategy.h"

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/ProjectMessage.h"
#include "services/ads/ChartBoostSdkCtrl.h"
#include "services/ads/GoogleAdMobController.h"

namespace tindlewick {
namespace {

constexpr float kRewardDelaySeconds = 0.3f;

}  // namespace

void GoogleAdsStrategy::Init() {
  const Settings& settings = Engine::I().GetSettings();
  // With the automatic start off, the second network loads nothing by itself once it is ready.
  ChartBoostSdkCtrl::I().init(settings.Text("ads.secondNetworkAppId"), settings.Text("ads.secondNetworkSignature"),
                              /*autoStartLoad=*/false);
  GoogleAdMobController& controller = GoogleAdMobController::I();
  controller.Init(settings.Text("ads.interstitialUnitId"), settings.Text("ads.rewardedUnitId"), /*isLogOpen=*/true);
  controller.OnAdClosedEvent = {this, &GoogleAdsStrategy::OnAdClosedEvent};
}

bool GoogleAdsStrategy::InterAdIsLoad() { return GoogleAdMobController::I().currentIntersIsLoadOk(); }

void GoogleAdsStrategy::LoadInterAd() { GoogleAdMobController::I().RequestInterstitial(); }

void GoogleAdsStrategy::ShowInterAd(Action onOverAds) {
  // Must be stored first, since the branch without an ad runs it through OnAdClosedEvent.
  onAdsCloseEvent = std::move(onOverAds);
  if (!InterAdIsLoad()) return OnAdClosedEvent();
  GoogleAdMobController::I().ShowInterstitialAd();
}

bool GoogleAdsStrategy::VideoAdIsLoadOk() { return GoogleAdMobController::I().currentVidoAdIsLoadOk(); }

void GoogleAdsStrategy::LoadVideoAD(const Action& callback) {
  if (AppConfigs::IsCloseAds) return;
  GoogleAdMobController::I().LoadRewardedAd();
  callback();
}

void GoogleAdsStrategy::LoadVideoAddCallback(bool isOk) {
  if (isOk) MessageManger::SendMessage(ProjectMessage::HaveVideoAdLoadFinish);
}

void GoogleAdsStrategy::PlayVideoAD(Delegate<void(bool)> callBack) {
  // A refusal is answered here at once and skips the delay below.
  if (AppConfigs::IsCloseAds || !VideoAdIsLoadOk()) return callBack(false);
  GoogleAdMobController::I().ShowRewardedAd([callBack = std::move(callBack)](bool isEarned) {
    SchudleManger::I().ScheduleOwed([callBack, isEarned] { callBack(isEarned); }, kRewardDelaySeconds);
  });
}

}  // namespace tindlewick
