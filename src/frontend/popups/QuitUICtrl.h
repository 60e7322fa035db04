#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class QuitUICtrl_Base : public PopupUICtrl {
 protected:
  QuitUICtrl_Base() : PopupUICtrl(UITypeDefine::QuitUI) {}

  void FindObjs() override {
    Bind(no, "Content/No");
    Bind(yes, "Content/Yes");
  }
  void InitUIEvent() override {
    no->onClick.Add(this, &QuitUICtrl_Base::OnNoClick);
    yes->onClick.Add(this, &QuitUICtrl_Base::OnYesClick);
  }
  virtual void OnNoClick() {}
  virtual void OnYesClick() {}

  Handle<Button> no, yes;
};

/// Asks whether the player wants to quit.
class QuitUICtrl : public QuitUICtrl_Base {
 public:
  /// The answer comes once the popup has gone.
  static void OpenUI(Delegate<void(bool wantsToQuit)> callback);

 protected:
  /// Also starts the sync check of the game-server account, which does nothing for a guest.
  void OnCreate() override;
  void OnNoClick() override { Answer(false); }
  void OnYesClick() override { Answer(true); }

 private:
  void Answer(bool wantsToQuit);

  Delegate<void(bool)> callback;
};

}  // namespace tindlewick
