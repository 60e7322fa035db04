#pragma once

#include "frontend/common/UIBinding.h"

namespace tindlewick {

class Slider;

/// The loading screen with a progress bar, for waiting on something within a time limit.
class LoadUICtrl : public UIBinding {
 public:
  static inline Handle<LoadUICtrl> I;

  /// The bar fills in `maxTime`, or within a second of `waitThing` coming true.
  static void ShowLoading(float maxTime, Delegate<bool()> waitThing, Action callback);

 protected:
  void FindObjs() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void DoLoadFinish();

  Handle<Slider> m_Slider;
  Handle<Text> m_ProgressText;
  double m_StartTime = 0;
  float m_StartValue = 0;
  float m_EndValue = 1;
  bool m_IsCheckWaithThing = true;
  bool m_IsUpdate = true;
  float maxWaitTime = 3;
  Delegate<bool()> waitThing;
  Event<> onFinish;
};

}  // namespace tindlewick
