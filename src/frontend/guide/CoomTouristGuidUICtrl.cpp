/*
 * Runs a one-step guide from its entrance to its delayed close, by a click or by itself, and a
 * companion component that finishes guides on a timer.
 */
#include "frontend/guide/CoomTouristGuidUICtrl.h"

#include "framework/SchudleManger.h"
#include "frontend/guide/TouristGuideManager.h"

namespace tindlewick {

void CoomTouristGuidUICtrl::OnStart() {
  startEvent();
  TellStart(nowTouristGuideIndex);
  BringIn(GetNode());
}

void CoomTouristGuidUICtrl::OnClickButton(float dealyClose) {
  // The flag is shared with AutoClose, so whichever comes first shuts out the other.
  if (std::exchange(isClicked, true)) return;
  if (auto* autoFinish = GetNode()->Get<ToristAutoFinish>()) autoFinish->Cancel();
  // Saved before the delay, so the guide counts as finished even if the game quits meanwhile.
  MarkFinished(nowTouristGuideIndex);
  const auto end = [this] {
    TellEnd(nowTouristGuideIndex);
    CloseTemplate();
  };
  SchudleManger::I().Schudle({this, end}, dealyClose);
}

void CoomTouristGuidUICtrl::AutoClose(float dealyClose) {
  if (std::exchange(isClicked, true)) return;
  MarkFinished(nowTouristGuideIndex);
  SchudleManger::I().Schudle({this, &CoomTouristGuidUICtrl::CloseTemplate}, dealyClose);
}

void ToristAutoFinish::OnStart() { SchudleManger::I().Schudle({this, &ToristAutoFinish::AutoFinish}, dealy); }

void ToristAutoFinish::AutoFinish() {
  finishEvent();
  for (const int index : autoFinish) TouristGuideManager::SetTouristGuideState(index, TouristGuideCode::FinishTorist);
}

// Must name the same object and method as OnStart did, or the timer keeps running.
void ToristAutoFinish::Cancel() { SchudleManger::I().UnSchudle({this, &ToristAutoFinish::AutoFinish}); }

}  // namespace tindlewick
