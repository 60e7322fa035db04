#include "frontend/table/SingleVPGameMainUICtrl.h"

#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/sound/SoundType.h"
#include "frontend/guide/TouristGuideManager.h"
#include "frontend/guide/VideoPukerGameMainToruiGuide.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/cards/HandNotation.h"
#include "rulebook/rules/HandDetector.h"

namespace tindlewick {
namespace {

constexpr std::size_t kMostRowsInLargeType = 12;
constexpr float kSmallFontSize = 20;
// Each row past the twelfth lowers the paytable's lower edge by this share of the height above the control panel,
// and shrinks the cards by this much of their size: on the least canvas, that gives a row of the smaller type 22
// units and leaves the cards' HELD tags clear of the list.
constexpr float kListShareEachRow = 0.0365f;
constexpr float kHandScaleEachRow = 0.088f;

constexpr Hand kTutorialHand = ParseHand("AS 8H AD KD 9S");
constexpr int kFirstAce = 0;
constexpr int kSecondAce = 2;

// How long the guide stays away after each of its steps; after the deal, at least so long.
constexpr float kDealSeconds = 0.5f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kDrawSeconds = 2;

using Guide = VideoPukerGameMainToruiGuide;

void ContinueGuideAfter(float seconds) {
  if (Guide::I) SchudleManger::I().Schudle({Guide::I.Get(), &Guide::ContiuneGuide}, seconds);
}

}  // namespace

HandlerTable<SingleVPGameMainUICtrl> SingleVPGameMainUICtrl::Handlers() {
  return {
      {&SingleVPGameMainUICtrl::OnDealStart, VPGameEvent::DealStart},
      {&SingleVPGameMainUICtrl::PlaceColumnHighlight, VPGameEvent::PerHandBetMutliChange},
  };
}

void SingleVPGameMainUICtrl::OnCreate() {
  TablePanel::OnCreate();
  MessageManger::I().AddEvent(this);
}

void SingleVPGameMainUICtrl::OnStart() {
  payList_ = PayListView(_payoutList->Require("PayListOutBox"), *CurrentPaytable);
  const std::size_t rows = CurrentPaytable->rows.size();
  if (rows > kMostRowsInLargeType) MakeRoomForLongPaytable(static_cast<float>(rows - kMostRowsInLargeType));
  for (Node* column : payList_.Columns()) {
    column->Add<Button>()->onClick.Add(this, [this, credits = column->SiblingIndex() + 1] {
      PokerCF::PlaySound(SoundType::click);
      SetPerPerHandBetMulti(credits);
    });
  }
  PlaceColumnHighlight();
  TablePanel::OnStart();
  TouristGuideManager::ToristGuide(GuideIndex::kGuidedHand, this);
}

void SingleVPGameMainUICtrl::OnDestroy() {
  TablePanel::OnDestroy();
  MessageManger::I().RemoveEvent(this);
}

void SingleVPGameMainUICtrl::MakeRoomForLongPaytable(float extraRows) {
  payList_.SetFontSize(kSmallFontSize);
  _payoutList->anchorMin.y -= kListShareEachRow * extraRows;
  // The cards shrink towards their lower edge, so the win banner below them stays where it was; the trainer's box
  // follows them, beside the hand's last card.
  const float handScale = 1 - kHandScaleEachRow * extraRows;
  const Vec2 shrunk = mainPokerList->Size() * mainPokerList->pivot * (1 - handScale);
  mainPokerList->scale = Vec2(handScale);
  mainPokerList->anchoredPosition.y -= shrunk.y;
  _mainContent->Require("TrainerPart")->anchoredPosition -= shrunk;
  // The double-up's DEALER tag stands under the first card.
  GetNode()->Require("VideoPokerToolUI/OtherUIPrefabs/TipDoubleFindHight/Dealer")->anchoredPosition.x *= handScale;
}

void SingleVPGameMainUICtrl::OnPerPokerListDrawFinish(const TableHand& hand) {
  const CardCombination made = GetCombination(hand.container);
  ShowWinTip(made, hand.container, 1);
  payList_.HighlightRow(made);
}

void SingleVPGameMainUICtrl::OnDealStart() {
  payList_.HighlightRow(HandDetector::CardCombinationNone);
  ClearMainWinTips();
}

void SingleVPGameMainUICtrl::EndGuide(int step) {
  switch (step) {
    case GuideStep::kDeal:
      DealTutorialHand();
      StartRoutine(ContinueGuideWhenDealt());
      return;
    case GuideStep::kHoldFirst:
    case GuideStep::kHoldSecond:
      OnMainPokerClick(mainPokers[step == GuideStep::kHoldFirst ? kFirstAce : kSecondAce]);
      return ContinueGuideAfter(kHoldSeconds);
    case GuideStep::kDraw: DoDraw(); return ContinueGuideAfter(kDrawSeconds);
    case GuideStep::kFarewell: isShuffleDeck = true; return;
    default: return;
  }
}

// The next step holds a card, which the table takes only once the deal has ended: at the slowest card speed, or while
// the deal's write has not landed, that is later than the guide's pause.
Routine SingleVPGameMainUICtrl::ContinueGuideWhenDealt() {
  co_await Seconds(kDealSeconds);
  while (GameNowState == VPGameState::Deal) co_await NextFrame();
  if (Guide::I) Guide::I->ContiuneGuide();
}

void SingleVPGameMainUICtrl::DealTutorialHand() {
  tableDecks.ShuffleDeckToTarget(kTutorialHand);
  isShuffleDeck = false;
  DoDeal();
}

}  // namespace tindlewick
