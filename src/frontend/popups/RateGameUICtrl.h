#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class RateGameUICtrl_Base : public PopupUICtrl {
 protected:
  RateGameUICtrl_Base() : PopupUICtrl(UITypeDefine::GameRateUI) {}

  void FindObjs() override {
    Bind(no, "Content/No");
    Bind(yes, "Content/Yes");
  }
  void InitUIEvent() override {
    no->onClick.Add(this, &RateGameUICtrl_Base::OnNoClick);
    yes->onClick.Add(this, &RateGameUICtrl_Base::OnYesClick);
  }
  virtual void OnNoClick() {}
  virtual void OnYesClick() {}

  Handle<Button> no, yes;
};

/// Asks for a rating in the store, and rewards the player who comes back from there.
class RateGameUICtrl : public RateGameUICtrl_Base {
 public:
  // The values of PlayerGD::GameRateSate.
  static constexpr int kNotAnswered = 0;
  static constexpr int kWentToRate = 1;
  static constexpr int kDeclined = 2;

 protected:
  void PlayOpening() override;
  void PlayClosing() override;
  void OnFocus(bool hasFocus) override;
  void OnNoClick() override;
  void OnYesClick() override;
};

}  // namespace tindlewick
