#pragma once

#include "frontend/common/UIBinding.h"

namespace tindlewick {

/// The terms-and-privacy gate of the first start. The only way past it is to accept; its close button quits.
class WelcomeUICtrl : public UIBinding {
 public:
  static constexpr const char* resPath = "CommonTools/WelcomeUI";

  /// The callback gets true once the terms are accepted: at once, and without a gate, when they were before.
  static void Show(Node* parent, Delegate<void(bool)> callback = {});
  static bool isAcceptPrivate();
  static void SetAcceptPrivate(bool isAccepted);

 protected:
  void FindObjs() override { Bind(content, "Content"); }
  void InitUIEvent() override;
  void OnStart() override;

 private:
  void OnClickAccept();
  static void OnClickTerms();
  static void OnClickPrivacy();
  static void OnCloseUI();

  Handle<Node> content;
  Delegate<void(bool)> onfinish;
};

}  // namespace tindlewick
