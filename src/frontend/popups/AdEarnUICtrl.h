/*
 * Splits the popup into a base, which binds nodes by path and wires the buttons, and a derived
 * class with the behaviour.
 */
#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class AdEarnUICtrl_Base : public PopupUICtrl {
 protected:
  AdEarnUICtrl_Base() : PopupUICtrl(UITypeDefine::AdEarnUI) {}

  void FindObjs() override {
    Bind(close, "Content/Close");
    Bind(watchAd, "Content/WatchAd");
    Bind(installIconList, "Content/Install/InstallIconList");
    Bind(noInstall, "Content/Install/NoInstall");
  }
  void InitUIEvent() override {
    close->onClick.Add(this, &AdEarnUICtrl_Base::OnCloseClick);
    watchAd->onClick.Add(this, &AdEarnUICtrl_Base::OnWatchAdClick);
  }
  // Wired through a pointer to a virtual member, so a click reaches the derived override.
  virtual void OnWatchAdClick() {}

  Handle<Button> close, watchAd;
  Handle<Node> installIconList, noInstall;
};

/// Offers a rewarded video, and the maker's other games that are not installed.
class AdEarnUICtrl : public AdEarnUICtrl_Base {
 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  void OnWatchAdClick() override;

 private:
  void InitUI();
  void InitIcons();
  void InitWatchVdioButton(bool isOn) const;
  void AwaitNextVideo();
  void LoadVideoAdTimeOut();
  void OnClickAppIcon(int index);

  // Raised by a press on an app icon and cleared by the next gain of focus, so one trip out causes
  // one check of the installs.
  bool needCheckAppReward = false;
  /// Watches for a video to be loaded.
  bool isCheckVideo = true;
};

}  // namespace tindlewick
