/*
 * Walks the player through one guided hand by showing one step's view at a time and pointing the
 * highlight mask at a node inside that view. A tap hides the guide and reports the current step
 * through TellEnd; ContiuneGuide brings it back one step further, so the two take turns. The
 * farewell has no view: it runs as a timed routine that marks the guide finished and closes it.
 */
#include "frontend/guide/VideoPukerGameMainToruiGuide.h"

#include "framework/SchudleManger.h"
#include "framework/screens/UIManager.h"
#include "frontend/common/UIBinding.h"
#include "widgets/drawing/HightLinghtMask.h"

namespace tindlewick {
namespace {

constexpr float kInputLockSeconds = 0.5f;
constexpr float kFarewellSeconds = 5;
constexpr int kNoView = -1;

/// DEAL and DRAW are the same button, so they share a view.
int ViewOf(int step) {
  switch (step) {
    case GuideStep::kHoldFirst: return 1;
    case GuideStep::kHoldSecond: return 2;
    case GuideStep::kFarewell: return kNoView;
    default: return 0;
  }
}

}  // namespace

void VideoPukerGameMainToruiGuide::OnCreate() {
  I = this;
  Bind(GetNode(), _myStep, "Step");
  Bind(GetNode(), _people1, "People1");
  Bind(GetNode(), _people2, "People2");
  Bind(GetNode(), _myHightMask, ".");
}

void VideoPukerGameMainToruiGuide::OnStart() {
  ChangeStepByStep(_nowStep);
  InitUI();
}

void VideoPukerGameMainToruiGuide::InitUI() {
  for (const Node* view : _myStep->Children()) {
    view->Require<Button>("Button")->onClick.Add(this, &VideoPukerGameMainToruiGuide::OnClickButton);
  }
  _people1->SetActive(true);
  BringIn(_people1);
}

void VideoPukerGameMainToruiGuide::ChangeStepByStep(int step) {
  // Cleared first, because the farewell maps to -1, which no sibling index matches, and the mask
  // would otherwise keep the target of the step before.
  _myHightMask->mask = nullptr;
  for (Node* view : _myStep->Children()) {
    view->SetActive(view->SiblingIndex() == ViewOf(step));
    if (view->IsActive()) _myHightMask->mask = view->Require("Hight");
  }
}

void VideoPukerGameMainToruiGuide::OnClickButton() {
  // The lock keeps a quick second tap from reporting the same step twice. The unlocking captures
  // nothing of the guide, so it doesn't depend on the guide still being there.
  UIManager::I().SetLockUI(true);
  SchudleManger::I().Schudle([] { UIManager::I().SetLockUI(false); }, kInputLockSeconds);

  const auto stepAside = [this] {
    GetNode()->SetActive(false);
    _people1->SetActive(false);
    TellEnd(_nowStep);
  };
  // Only at the first step is the figure on screen, so only there must hiding and TellEnd wait
  // until it has left.
  if (_nowStep != GuideStep::kDeal) return stepAside();
  TakeAway(_people1);
  SchudleManger::I().Schudle({this, stepAside}, kLeaveSeconds);
}

void VideoPukerGameMainToruiGuide::ContiuneGuide() {
  GetNode()->SetActive(true);
  ChangeStepByStep(++_nowStep);
  if (_nowStep == GuideStep::kFarewell) StartRoutine(SayFarewell());
}

Routine VideoPukerGameMainToruiGuide::SayFarewell() {
  _people2->SetActive(true);
  BringIn(_people2);
  co_await Seconds(kFarewellSeconds);
  TakeAway(_people2);
  co_await Seconds(kLeaveSeconds);
  TellEnd(GuideStep::kFarewell);
  MarkFinished(nowTouristGuideIndex);
  CloseTemplate();
}

}  // namespace tindlewick
