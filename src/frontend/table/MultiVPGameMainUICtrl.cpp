#include "frontend/table/MultiVPGameMainUICtrl.h"

#include "framework/extensions/NumberExtention.h"
#include "poker/PokerCF.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

struct HandLayout {
  /// The main hand included.
  int mostHands;
  const char* container;
  const char* cardTemplate;
};

constexpr HandLayout kLayouts[] = {
    {3, "ThreeHands", "SloveFive"},
    {5, "FiveHands", "SloveFive"},
    {10, "TenHands", "SloveTen"},
    {21, "TwentyOneHands", "SloveTwentyOne"},
};

constexpr float kTinyTipScale = 0.3f;

}  // namespace

void MultiVPGameMainUICtrl::OnStart() {
  TablePanel::OnStart();
  UpateSloveAndMainPoker();
  InitPayOutList();
}

void MultiVPGameMainUICtrl::SetPerPerHandBetMulti(int value) {
  TablePanel::SetPerPerHandBetMulti(value);
  ShowRewards();
}

void MultiVPGameMainUICtrl::SelectHandChange() {
  const int before = MultiHands;
  TablePanel::SelectHandChange();
  if (MultiHands != before) UpateSloveAndMainPoker();
}

void MultiVPGameMainUICtrl::DoDuble() {
  ClearMainWinTips();
  TablePanel::DoDuble();
}

bool MultiVPGameMainUICtrl::DealStart() {
  if (!TablePanel::DealStart()) return false;
  ShowHits({});
  return true;
}

void MultiVPGameMainUICtrl::OnPerPokerListDrawFinish(const TableHand& hand) {
  const float extraScale = MultiHands <= PokerCF::MaxHandCount ? kSmallTipScale : kTinyTipScale;
  ShowWinTip(GetCombination(hand.container), hand.container, hand.container == mainPokerList ? 1 : extraScale);
}

void MultiVPGameMainUICtrl::DrawFinish() {
  TablePanel::DrawFinish();
  ShowHits(HandsInPlay());
}

void MultiVPGameMainUICtrl::UpateSloveAndMainPoker() {
  InitSlovePokers();
  UpateUsedSlovePoker();
}

void MultiVPGameMainUICtrl::InitSlovePokers() {
  slovePokers.clear();
  const Node* const layouts = _mainContent->Require("SlovePokers");
  for (Node* other : layouts->Children()) other->SetActive(false);
  const auto* layout = std::ranges::lower_bound(kLayouts, MultiHands, {}, &HandLayout::mostHands);
  if (layout == std::end(kLayouts)) return;

  Node* const container = layouts->Require(layout->container);
  container->SetActive(true);
  while (container->ChildCount() < layout->mostHands - 1) PCF::CreateObj(container->Child(0), container, true);
  for (Node* row : container->Children()) slovePokers.push_back(BuildHand(row, layout->cardTemplate));
}

// The rows nearest to the main hand play; the first ones of a layout are greyed.
void MultiVPGameMainUICtrl::UpateUsedSlovePoker() {
  usedSlovePokers.clear();
  int unused = static_cast<int>(slovePokers.size()) - (MultiHands - 1);
  for (const TableHand& hand : slovePokers) {
    const bool isInPlay = unused-- <= 0;
    if (isInPlay) usedSlovePokers.push_back(hand);
    for (VPPokerCtrl* view : hand.views) view->Back->color = view->Face->color = isInPlay ? kWhite : pokerUnUseColor;
  }
}

void MultiVPGameMainUICtrl::InitPayOutList() {
  const std::vector<PaytableRow>& rows = CurrentPaytable->rows;
  for (const PaytableRow& row : rows) {
    const bool isLeft = payOutItems.size() < rows.size() / 2;
    Node* const column = _payoutList->Require(isLeft ? "Left" : "Right");
    const Node* const backgrounds = _payoutList->Require(isLeft ? "LeftBackground" : "RightBackground");
    Node* const item = PCF::CreateObj(_payoutList->Require("PayOutItem"), column, true);
    item->Require<Image>()->sprite =
        backgrounds->Child(column->ChildCount() % backgrounds->ChildCount())->Require<Image>()->sprite;
    item->Require<Text>("PayOutName")->text = row.cc.combinationName;
    payOutItems.push_back({row, item->Require<Text>("Count"), item->Require<Text>("Rewards")});
  }
  ShowRewards();
  ShowHits({});
}

void MultiVPGameMainUICtrl::ShowRewards() const {
  for (const PayOutItem_IC& item : payOutItems) {
    item.rewards->text = NumberExtention::ToMoneyStr(item.payout.PayFor(BetPerHandMulti));
  }
}

void MultiVPGameMainUICtrl::ShowHits(const std::vector<TableHand>& hands) const {
  const Color quiet = _payoutList->Require<Text>("PayOutItem/Count")->color;
  for (const PayOutItem_IC& item : payOutItems) {
    const auto hits = std::ranges::count(hands, item.payout.cc,
                                         [this](const TableHand& hand) { return GetCombination(hand.container); });
    item.count->text = std::to_string(hits);
    item.count->color = hits > 0 ? hitColor : quiet;
  }
}

}  // namespace tindlewick
