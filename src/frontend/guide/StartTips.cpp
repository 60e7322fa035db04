/*
 * Offers the tutorial, tells the owner the answer, records it and then closes after the leaving
 * clip. One variant types its text first and shows the buttons only when that is done.
 */
#include "frontend/guide/StartTips.h"

#include "framework/SchudleManger.h"
#include "frontend/guide/TouristGuideManager.h"
#include "widgets/text/TextPrint.h"

namespace tindlewick {
namespace {

constexpr float kTypingDelay = 0.5f;
constexpr float kTypingSeconds = 2;

}  // namespace

void StartTip::Offer(int index, const Node* buttons) {
  index_ = index;
  Bind(buttons, _yes, "Yes");
  Bind(buttons, _no, "No");
  _yes->onClick.Add(this, &StartTip::OnClickYse);
  _no->onClick.Add(this, &StartTip::OnClickNo);
  TellStart(index);
  BringIn(GetNode());
}

void StartTip::OnClickYse() {
  TellEnd(index_);
  CloseUI();
  MarkFinished(index_);
}

void StartTip::OnClickNo() {
  TellEnd(GuideIndex::kDeclined);
  CloseUI();
  // This entry makes every guide read as finished, so the tip's own index needs no mark.
  MarkFinished(TouristGuideManager::jumpTouristGuideIndex);
}

void StartTip::CloseUI() {
  // The view stays for another half second, and a second tap in that time must not answer again.
  _yes->onClick.Remove(this, &StartTip::OnClickYse);
  _no->onClick.Remove(this, &StartTip::OnClickNo);
  TakeAway(GetNode());
  SchudleManger::I().Schudle({this, &StartTip::CloseTemplate}, kLeaveSeconds);
}

void VideoPukerTouriGuideStartTip::OnStart() {
  Offer(GuideIndex::kStartTip, GetNode()->Require("TexBox"));
  // Has to follow Offer, which binds the two buttons.
  ShowButtons(false);
  Bind(GetNode(), _tipText, "TexBox/Text");
  // Takes the text out of the label, which stays empty until the typing begins.
  tempString = std::exchange(_tipText->text, {});
  SchudleManger::I().Schudle({this, &VideoPukerTouriGuideStartTip::StartPrintText}, kTypingDelay);
}

void VideoPukerTouriGuideStartTip::StartPrintText() {
  TextPrint::TextLerp(_tipText->GetNode(), tempString, kTypingSeconds, {this, [this] { ShowButtons(true); }});
}

void VideoPukerTouriGuideStartTip::ShowButtons(bool isShown) const {
  _yes->GetNode()->SetActive(isShown);
  _no->GetNode()->SetActive(isShown);
}

}  // namespace tindlewick
