/*
 * Asks for a store rating: yes records the trip and opens the store page, no records the refusal
 * and closes. The reward is granted when focus returns to the open popup with the trip on record.
 */
#include "frontend/popups/RateGameUICtrl.h"

#include "data/player/PlayerGD.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Settings.h"
#include "framework/definitions/GameConfig.h"
#include "frontend/common/PanelLinks.h"
#include "frontend/common/Rewards.h"

namespace tindlewick {

void RateGameUICtrl::PlayOpening() {
  content->scale = Vec2(0);
  Tweens::Scale(content, 1, kPopupCloseSeconds).SetEase(Ease::OutBack);
  FadeDimmer(0, 1);
}

void RateGameUICtrl::PlayClosing() {
  // Stops an opening tween that may still be running, so that two tweens do not drive the scale at
  // once.
  Tweens::Stop(content);
  Tweens::Scale(content, 0, kPopupCloseSeconds);
  FadeDimmer(1, 0);
}

void RateGameUICtrl::OnFocus(bool hasFocus) {
  // The IsOpen test keeps a later gain of focus from granting again after the popup has closed.
  if (!hasFocus || !IsOpen() || PlayerGD::r().GameRateSate != kWentToRate) return;
  Rewards::GrantWithCollectTip(GameConfig::RateGameReward);
  CloseUI();
}

void RateGameUICtrl::OnNoClick() {
  PlayerGD::w().GameRateSate = kDeclined;
  CloseUI();
}

void RateGameUICtrl::OnYesClick() {
  // Recorded before leaving, because OnFocus looks for this value on the way back.
  PlayerGD::w().GameRateSate = kWentToRate;
  PanelLinks::Open("market://details?id=" + Engine::I().GetSettings().Text("app.identifier"));
}

}  // namespace tindlewick
