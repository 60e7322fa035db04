/*
 * Opens the level-up popup, fills in its numbers and fades it in and out. ShowPlayerLevelUpUI
 * hands the values to the new popup's fields, OnStart turns them into text, and the caller's
 * callback waits for the close.
 */
#include "frontend/profile/PlayerLeveUpUICtrl.h"

#include "engine/animation/Tween.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/screens/UIManager.h"

namespace tindlewick {
namespace {

constexpr float kFadeInSeconds = 1;

}  // namespace

void PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(std::int64_t count, int oldLevel, int level, Action callback) {
  UIManager::I().OpenUI(UITypeDefine::PlayerLevelUpUI, [=](Node* node) {
    PlayerLeveUpUICtrl& popup = *node->Require<PlayerLeveUpUICtrl>();
    popup.reward_ = count;
    popup.nowlevel = level;
    popup.oldLevel = oldLevel;
    EngineExtention::AddCloseCallback(node, [callback](Node*) { callback(); });
  });
}

void PlayerLeveUpUICtrl::OnCreate() {
  I = this;
  Bind(contentCanvas, "Content");
  PlayerLevelUpUICtrl_Base::OnCreate();
}

void PlayerLeveUpUICtrl::OnStart() {
  playerLevel->text = std::to_string(nowlevel);
  rewardCount->text = NumberExtention::ToMoneyStr(reward_);
}

void PlayerLeveUpUICtrl::PlayOpening() {
  contentCanvas->alpha = 0;
  Tweens::Fade(contentCanvas, 1, kFadeInSeconds);
  FadeDimmer(0, 1);
}

void PlayerLeveUpUICtrl::PlayClosing() {
  // The fade-in lasts a second; a popup closed after 0.4 seconds would otherwise have two tweens
  // pulling its alpha, one to 1 and one to 0.
  Tweens::Stop(contentCanvas);
  Tweens::Fade(contentCanvas, 0, kPopupCloseSeconds);
  FadeDimmer(1, 0);
}

}  // namespace tindlewick
