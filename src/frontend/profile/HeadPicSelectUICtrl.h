/*
 * Binds the picture popup's buttons and list in a base class and leaves the choosing to the
 * derived one, whose upload handler the base's button reaches by virtual call.
 */
#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class HeadPicSelectUICtrl_Base : public PopupUICtrl {
 protected:
  HeadPicSelectUICtrl_Base() : PopupUICtrl(UITypeDefine::HeadPicSelectUI) {}

  void FindObjs() override {
    Bind(close, "Content/Close");
    Bind(upLoad, "Content/UpLoad");
    // The pattern OnStart copies once for each built-in picture; it lies outside the list, so it
    // takes no sibling index there.
    Bind(headPicItem, "Content/HeadPicItem");
    Bind(headPicList, "Content/HeadPicList");
  }
  void InitUIEvent() override {
    close->onClick.Add(this, &HeadPicSelectUICtrl_Base::OnCloseClick);
    upLoad->onClick.Add(this, &HeadPicSelectUICtrl_Base::OnUpLoadClick);
  }
  virtual void OnUpLoadClick() {}

  Handle<Button> close, upLoad;
  Handle<Node> headPicItem, headPicList;
};

/// Chooses the player's picture: a built-in one, or a photo that stays on the device.
class HeadPicSelectUICtrl : public HeadPicSelectUICtrl_Base {
 public:
  /// From 0.
  void OnSelectHeadPic(int index);

 protected:
  void OnStart() override;
  void OnUpLoadClick() override;

 private:
  void UpadteHeadPicsSelectStates(int index) const;
};

}  // namespace tindlewick
