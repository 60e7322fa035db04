/*
 * Declares the level-up popup: the base binds the parts and wires the OK button, the derived class
 * holds the values to show and closes when OK is tapped.
 */
#pragma once

#include "engine/ui/Groups.h"
#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class PlayerLevelUpUICtrl_Base : public PopupUICtrl {
 protected:
  PlayerLevelUpUICtrl_Base() : PopupUICtrl(UITypeDefine::PlayerLevelUpUI) {}

  void FindObjs() override {
    Bind(playerLevel, "Content/PlayerLevel");
    Bind(rewardCount, "Content/RewardCount");
    Bind(okButton, "Content/OkButton");
  }
  void InitUIEvent() override { okButton->onClick.Add(this, &PlayerLevelUpUICtrl_Base::OnOkButtonClick); }
  virtual void OnOkButtonClick() {}

  Handle<Text> playerLevel, rewardCount;
  Handle<Button> okButton;
};

/// Announces a new level and its reward. Granting that is for the caller's callback.
class PlayerLeveUpUICtrl : public PlayerLevelUpUICtrl_Base {
 public:
  // Set in OnCreate, so it refers to the popup created last.
  static inline Handle<PlayerLeveUpUICtrl> I;

  /// The callback runs when the popup has closed.
  static void ShowPlayerLevelUpUI(std::int64_t count, int oldLevel, int level, Action callback);
  void DoCollect() { CloseUI(); }
  // No separate flag is kept: the reward counts as collected as soon as the popup is no longer
  // open, however it was closed.
  bool IsCollected() const { return !IsOpen(); }

  int nowlevel = 0;
  int oldLevel = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void PlayOpening() override;
  void PlayClosing() override;
  void OnOkButtonClick() override { DoCollect(); }

 private:
  Handle<CanvasGroup> contentCanvas;
  std::int64_t reward_ = 0;
};

}  // namespace tindlewick
