/*
 * Stands between the game and the ad strategy and tests the start flag, the switch or the purchase
 * before passing a call on. An interstitial runs as a chain: mask up, onWillShow, a short wait,
 * the strategy's ad, then OnInterAdOver, which schedules the unmasking with onEndShow and requests
 * the next ad. The start flag and the strategy are static, so a manager created anew goes on with
 * the same ones.
 */
#include "services/ads/AdsSuperManager.h"

#include "data/player/PlayerGD.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/Guarded.h"
#include "framework/SchudleManger.h"
#include "framework/screens/UIManager.h"
#include "services/ads/GoogleAdsStrategy.h"

namespace tindlewick {
namespace {

constexpr int kRoundsBetweenAds = 50;
/// The round at which the cadence, still without an ad, asks for one.
constexpr int kRoundOfRetry = 98;
constexpr double kMaskBeforeAdSeconds = 0.08;
constexpr float kMaskAfterAdSeconds = 0.1f;

}  // namespace

AdsSuperManager& AdsSuperManager::I() {
  if (!_instance) CreateUI();
  return *_instance;
}

void AdsSuperManager::CreateUI() {
  const Handle<Node> source = Engine::I().Resources().LoadTemplate("CommonTools/AdsSuperManager");
  _instance = source->Instantiate(UIManager::UIRoot())->GetOrAdd<AdsSuperManager>();
  _instance->SetMaskInfo(false);
}

void AdsSuperManager::Init() {
  // The exchange sets the flag while reading it, so a second call, even from a new manager, leaves
  // the running strategy alone.
  if (std::exchange(isInit, true)) return;
  m_IAdsStrategy = std::make_unique<GoogleAdsStrategy>();
  m_IAdsStrategy->Init();
}

void AdsSuperManager::SetMaskInfo(bool states) {
  // Looked up on first use, as CreateUI hides the mask right after making the node.
  if (!maskImage) maskImage = GetNode()->Require("Mask");
  maskImage->SetActive(states);
}

bool AdsSuperManager::isRemovedAds() const { return PlayerGD::r().IsBuyRemoveAd; }

bool AdsSuperManager::InterAdIsLoad() const { return isInit && m_IAdsStrategy->InterAdIsLoad(); }
bool AdsSuperManager::FixForLoadingInster() const { return isInit && m_IAdsStrategy->ForLoadingInster(); }

void AdsSuperManager::LoadInterAd() {
  if (isInit && !IsCloseAds && !isRemovedAds()) m_IAdsStrategy->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(const Action& onWillShow, Action onEndShow) {
  // Without an ad to show both callbacks still run, so the caller's flow goes on. LoadInterAd then
  // ignores the request if the player has removed ads.
  if (isRemovedAds() || !InterAdIsLoad()) {
    onWillShow();
    onEndShow();
    LoadInterAd();
    return;
  }
  SetMaskInfo(true);
  // Guarded, or a caller that throws would leave the mask up for good.
  Guarded(onWillShow);
  StartRoutine(ShowBehindMask(std::move(onEndShow)));
}

Routine AdsSuperManager::ShowBehindMask(Action onEndShow) {
  co_await Seconds(kMaskBeforeAdSeconds);
  m_IAdsStrategy->ShowInterAd({this, [this, onEndShow] { OnInterAdOver(onEndShow); }});
}

void AdsSuperManager::OnInterAdOver(Action onEndShow) {
  const auto unmask = [this, onEndShow = std::move(onEndShow)] {
    SetMaskInfo(false);
    onEndShow();
  };
  SchudleManger::I().Schudle({this, unmask}, kMaskAfterAdSeconds);
  LoadInterAd();
}

void AdsSuperManager::OnClickNextOrReplayFiveTimeShowAds(const Action& onOvee) {
  if (isRemovedAds()) return onOvee();
  // Rounds 1 to 49 show no ad. From 50 on each round tries: with none loaded until round 63, the
  // ad comes at 63 and the count restarts at 0. If round 98 still finds none, a new one is
  // requested below.
  if (++timer >= kRoundsBetweenAds && InterAdIsLoad()) {
    ShowInterAd(onOvee);
    timer = 0;
    return;
  }
  onOvee();
  if (timer == kRoundOfRetry && !InterAdIsLoad()) LoadInterAd();
}

bool AdsSuperManager::VideoAdIsLoadOk() const { return isInit && m_IAdsStrategy->VideoAdIsLoadOk(); }

void AdsSuperManager::LoadVideoAD(const Action& callback) {
  if (isInit && !IsCloseAds) m_IAdsStrategy->LoadVideoAD(callback);
}

// A caller keeps its earn button off until the answer, so no video to show is a no at once.
void AdsSuperManager::PlayVideoAD(Delegate<void(bool)> callBack) {
  if (!isInit || IsCloseAds) return callBack(false);
  m_IAdsStrategy->PlayVideoAD(std::move(callBack));
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
  if (isInit) m_IAdsStrategy->LoadVideoAddCallback(isOk);
}

}  // namespace tindlewick
