/*
 * Blinks a loading text while it polls the ad manager each frame, then shows the interstitial and
 * closes the screen.
 */
#include "frontend/boot/TempLoadingUICtrl.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "services/ads/AdsSuperManager.h"

namespace tindlewick {
namespace {

constexpr float kShortestWait = 2;
constexpr float kLongestWait = 8;
constexpr float kLongestWaitWithoutAds = 3;
constexpr float kBlinkSeconds = 1;

}  // namespace

void TempLoadingUICtrl::OnStart() {
  _loading->text = "Loading...";
  maxWaitTime = AdsSuperManager::I().isRemovedAds() ? kLongestWaitWithoutAds : kLongestWait;
  Tweens::Fade(_loading, 0, kBlinkSeconds).SetEase(Ease::InQuad).SetLoops(Tween::kForever);
}

void TempLoadingUICtrl::OnUpdate() {
  if (endLoading) return;
  tiemr += Time::Delta();
  // Before 2 seconds the ad manager is not even asked. From then on its first yes ends the wait,
  // and at 8 seconds, or 3 with ads removed, it ends regardless.
  endLoading = tiemr >= kShortestWait && (tiemr >= maxWaitTime || AdsSuperManager::I().FixForLoadingInster());
  if (endLoading) DoEnd();
}

void TempLoadingUICtrl::DoEnd() {
  // The screen stays up until the ad manager calls back, and is closed before the message goes
  // out.
  AdsSuperManager::I().ShowInterAd([] {
    UIManager::I().Close(UITypeDefine::LoadingUI);
    MessageManger::SendMessage(ProjectMessage::LoadingShowFinish);
  });
}

}  // namespace tindlewick
