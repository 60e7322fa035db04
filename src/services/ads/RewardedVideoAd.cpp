/*
 * Plays one video per request through the states Idle, Loading and Showing. Play starts a ten
 * second limit on loading, which also covers the SDK's start, then Request loads the ad and Show
 * puts it on screen. Whichever comes first of reward, close, failure and limit takes End back to
 * Idle and raises one event.
 */
#include "services/ads/RewardedVideoAd.h"

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

constexpr double kLongestLoadSeconds = 10;

}  // namespace

void RewardedVideoAd::Play() {
  if (state_ != State::Idle) return;
  state_ = State::Loading;
  StartRoutine(GiveUpLater());
  Sdks::I().mobileAds->Initialize({this, &RewardedVideoAd::Request});
}

void RewardedVideoAd::Request() {
  if (state_ != State::Loading) return;
  // The local copy keeps the ad alive through Load: a load that fails at once runs End, which
  // clears ad_.
  const auto ad = Sdks::I().mobileAds->CreateAd(AdKind::Rewarded, Engine::I().GetSettings().Text("ads.rewardedUnitId"));
  ad_ = ad;
  const auto fail = [this](const std::string&) { End(false); };
  ad->onLoaded.Add(this, &RewardedVideoAd::Show);
  ad->onFailedToLoad.Add(this, fail);
  ad->onFailedToShow.Add(this, fail);
  ad->onOpening.Add(this, [this] { onOpened(); });
  ad->onUserEarnedReward.Add(this, [this] { End(true); });
  ad->onClosed.Add(this, [this] { End(false); });
  ad->Load({});
}

void RewardedVideoAd::Show() {
  state_ = State::Showing;
  StopAllRoutines();
  std::shared_ptr(ad_)->Show();
}

void RewardedVideoAd::End(bool isEarned) {
  // After a reward the state is already Idle, so the close that follows returns here and onAborted
  // is not raised.
  if (std::exchange(state_, State::Idle) == State::Idle) return;
  StopAllRoutines();
  ad_.reset();
  (isEarned ? onFinished : onAborted)();
}

Routine RewardedVideoAd::GiveUpLater() {
  co_await Seconds(kLongestLoadSeconds);
  End(false);
}

void RewardedVideoAd::OnDisable() {
  // A video already showing is left to end by its own events.
  if (state_ == State::Loading) End(false);
}

}  // namespace tindlewick
