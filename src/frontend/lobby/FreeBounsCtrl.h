#pragma once

#include "frontend/common/UIBinding.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

/// The free-bonus button: coins every four hours, a countdown in between, and a reminder for when they are ready.
/// Several buttons keep in step through the bus.
class FreeBounsCtrl : public Component {
 public:
  static HandlerTable<FreeBounsCtrl> Handlers();

  static bool GetTimeIsArrive();
  static int GetNowRewards();
  /// Nothing while the bonus is not ready.
  static void Collect();
  static void DoNotification();

  Handle<Button> collectButton;
  Handle<Text> TimeText;
  /// Without it the button is a short cut to the shop.
  bool IsCollectButton = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowUIByState(bool isTime) const;
  bool UpdateThing(float seconds, int callCount);
  void OnCollectClick();
  void OnOnCollectedFreeBouns();

  TEMPLATE_FIELDS(FreeBounsCtrl, Component, collectButton, TimeText, IsCollectButton)
};

}  // namespace tindlewick
