#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"
#include "frontend/table/PayListView.h"

namespace tindlewick {

class PayOutUICtrl_Base : public PopupUICtrl {
 protected:
  PayOutUICtrl_Base() : PopupUICtrl(UITypeDefine::VPPayoutUI) {}

  void FindObjs() override {
    Bind(_betDwon, "Content/BetDwon");
    Bind(_betUp, "Content/BetUp");
    Bind(_returnToGame, "Content/ReturnToGame");
    Bind(_levelName, "Content/LevelName");
    Bind(_betPerHandMulti, "Content/BetPerHandMulti");
    Bind(_payListOutBox, "Content/PayListOutBox");
  }
  void InitUIEvent() override {
    _betDwon->onClick.Add(this, &PayOutUICtrl_Base::OnBetDwonClick);
    _betUp->onClick.Add(this, &PayOutUICtrl_Base::OnBetUpClick);
    _returnToGame->onClick.Add(this, &PayOutUICtrl_Base::OnReturnToGameClick);
  }
  virtual void OnBetDwonClick() {}
  virtual void OnBetUpClick() {}
  virtual void OnReturnToGameClick() {}

  Handle<Button> _betDwon, _betUp, _returnToGame;
  Handle<Text> _levelName, _betPerHandMulti;
  Handle<Node> _payListOutBox;
};

/// The open machine's whole paytable, with buttons for the table's credits per hand.
class PayOutUICtrl : public PayOutUICtrl_Base {
 protected:
  void OnStart() override;
  void OnBetDwonClick() override { ChangeCredits(-1); }
  void OnBetUpClick() override { ChangeCredits(1); }
  void OnReturnToGameClick() override { CloseUI(); }

 private:
  void ChangeCredits(int change);
  void ShowCredits() const;

  PayListView payList_;
};

}  // namespace tindlewick
