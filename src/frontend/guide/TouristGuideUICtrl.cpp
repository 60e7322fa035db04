/*
 * Gives the guides their shared steps: moving in and out, recording the finish, telling the owner
 * and closing.
 */
#include "frontend/guide/TouristGuideUICtrl.h"

#include "framework/screens/UIManager.h"
#include "frontend/guide/TouristGuideManager.h"
#include "widgets/animation/AnimationExtent.h"

namespace tindlewick {

void TouristGuideUICtrl::BringIn(const Node* node) {
  if (node) AnimationExtent::ReserverPlay(node->Get<Animation>());
}

void TouristGuideUICtrl::TakeAway(const Node* node) {
  if (node) AnimationExtent::OrderPlay(node->Get<Animation>());
}

void TouristGuideUICtrl::MarkFinished(int index) {
  TouristGuideManager::SetTouristGuideState(index, TouristGuideCode::FinishTorist);
}

void TouristGuideUICtrl::TellStart(int index) const {
  // The cast gives null for an owner that is missing or is no ITouristGuide, and then nobody is
  // told.
  if (auto* owner = dynamic_cast<ITouristGuide*>(touristGuideUI.Get())) owner->StartGuide(index);
}

void TouristGuideUICtrl::TellEnd(int index) const {
  if (auto* owner = dynamic_cast<ITouristGuide*>(touristGuideUI.Get())) owner->EndGuide(index);
}

// Closes by asset, so this must be the one that the view was opened with.
void TouristGuideUICtrl::CloseTemplate() const { UIManager::I().Close(myToutistUIAsset); }

}  // namespace tindlewick
