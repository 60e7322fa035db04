#pragma once

#include "frontend/common/UIBinding.h"
#include "frontend/guide/TouristGuideUICtrl.h"

namespace tindlewick {

/// The offer of the tutorial. "Yes" finishes this guide and lets its owner go on; "No" switches every guide off.
class StartTip : public TouristGuideUICtrl {
 protected:
  /// `buttons` is the parent of "Yes" and "No".
  void Offer(int index, const Node* buttons);

  Handle<Button> _yes, _no;

 private:
  void OnClickYse();
  void OnClickNo();
  void CloseUI();

  int index_ = 0;
};

/// Types its text before it shows its buttons.
class VideoPukerTouriGuideStartTip : public StartTip {
 protected:
  void OnStart() override;

 private:
  void StartPrintText();
  void ShowButtons(bool isShown) const;

  Handle<Text> _tipText;
  std::string tempString;
};

/// Shows all at once.
class StartTipTouristyUICtrl : public StartTip {
 protected:
  void OnStart() override { Offer(GuideIndex::kPlainStartTip, GetNode()); }
};

}  // namespace tindlewick
