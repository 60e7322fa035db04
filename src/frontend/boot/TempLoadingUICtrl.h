#pragma once

#include "frontend/common/UIBinding.h"

namespace tindlewick {

class LoadingUICtrl_Base : public UIBinding {
 protected:
  void FindObjs() override {
    Bind(_content, "Content");
    Bind(_loading, "Content/Loading");
  }

  Handle<Node> _content;
  Handle<Text> _loading;
};

/// The loading screen of the start-up. It gives the first interstitial a few seconds to arrive.
class TempLoadingUICtrl : public LoadingUICtrl_Base {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void DoEnd();

  float maxWaitTime = 2;
  float tiemr = 0;
  bool endLoading = false;
};

}  // namespace tindlewick
