#pragma once

#include "frontend/guide/TouristGuideUICtrl.h"

namespace tindlewick {

class HightLinghtMask;

/// The guided hand: deal, hold, hold, draw. After each tap it steps aside until the table has acted.
class VideoPukerGameMainToruiGuide : public TouristGuideUICtrl {
 public:
  static inline Handle<VideoPukerGameMainToruiGuide> I;

  /// Comes back with the next step.
  void ContiuneGuide();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void InitUI();
  void ChangeStepByStep(int step);
  void OnClickButton();
  Routine SayFarewell();

  Handle<Node> _myStep, _people1, _people2;
  Handle<HightLinghtMask> _myHightMask;
  int _nowStep = GuideStep::kDeal;
};

}  // namespace tindlewick
