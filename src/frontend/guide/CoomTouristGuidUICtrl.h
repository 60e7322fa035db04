#pragma once

#include "engine/templates/BoundEvent.h"
#include "frontend/guide/TouristGuideUICtrl.h"

namespace tindlewick {

/// A guide of one step, put together in its template.
class CoomTouristGuidUICtrl : public TouristGuideUICtrl {
 public:
  /// Both finish the guide and close it after that many seconds; only a click tells the owner. The first call counts.
  void OnClickButton(float dealyClose);
  void AutoClose(float dealyClose);
  void OlderPlayAnimation(Node* obj) { TakeAway(obj); }
  void ReserverAnimation(Node* obj) { BringIn(obj); }

  BoundEvent<> awakeEvent;
  BoundEvent<> startEvent;

 protected:
  void OnCreate() override { awakeEvent(); }
  void OnStart() override;

 private:
  bool isClicked = false;

  TEMPLATE_FIELDS(CoomTouristGuidUICtrl, TouristGuideUICtrl, awakeEvent, startEvent, OnClickButton, AutoClose,
                  OlderPlayAnimation, ReserverAnimation)
};

/// Finishes guides by itself after a while, unless the player is quicker.
class ToristAutoFinish : public Component {
 public:
  void AutoFinish();
  void AutoFinish4() {}
  void Cancel();

  float dealy = 1;
  std::vector<int> autoFinish;
  BoundEvent<> finishEvent;

 protected:
  void OnStart() override;

  TEMPLATE_FIELDS(ToristAutoFinish, Component, dealy, autoFinish, finishEvent, AutoFinish, AutoFinish4, Cancel)
};

}  // namespace tindlewick
