#include "frontend/table/MultiVPGameMainUICtrl.h"

#include <optional>

#include "engine/ui/Layouts.h"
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

// The arrangement for a tall room, in canvas units above the bar. The pays' band starts where the columns do.
constexpr float kPaysTop = 50;
constexpr float kHandsUnderPays = 12;
constexpr float kHandsOverMain = 30;
/// Low enough to leave the extra hands their room, high enough that the main hand's win tip stays clear of the bar.
constexpr float kTallMainMiddle = 160;
/// A 4:3 canvas is drawn this much smaller than one of the reference shape: so scaled, the extra hands are as large on
/// the screen as there.
constexpr float kMostHandsScale = 1.3f;
/// Less is not worth the change of arrangement.
constexpr float kLeastHandsScale = 1.1f;

struct TallFit {
  float handsScale;
  float handsMiddle;
};

/// None when the room is too low for the extra hands to gain from the pays' band.
std::optional<TallFit> FitTall(float roomHeight, float paysHeight, float mainHeight, float handsHeight) {
  const float top = roomHeight - kPaysTop - paysHeight - kHandsUnderPays;
  const float bottom = kTallMainMiddle + mainHeight / 2 + kHandsOverMain;
  const float scale = (top - bottom) / handsHeight;
  if (scale < kLeastHandsScale) return std::nullopt;
  return TallFit{std::min(scale, kMostHandsScale), (top + bottom) / 2};
}

/// The height of the grid's cells with its padding, for that many cells.
float LeastHeight(const GridLayout& grid, int cells) {
  const int across = std::max(grid.columns, 1);
  const int rows = (cells + across - 1) / across;
  return static_cast<float>(rows) * grid.cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * grid.spacing.y +
         grid.padding.top + grid.padding.bottom;
}

}  // namespace

void MultiVPGameMainUICtrl::OnStart() {
  TablePanel::OnStart();
  _slovePokers = _mainContent->Require("SlovePokers");
  slovePokersAtSides = *_slovePokers;
  mainPokerListAtSides = *mainPokerList;
  UpateSloveAndMainPoker();
  InitPayOutList();
}

void MultiVPGameMainUICtrl::OnLateUpdate() { FitToRoom(); }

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
  handLayout = nullptr;
  for (Node* other : _slovePokers->Children()) other->SetActive(false);
  const auto* layout = std::ranges::lower_bound(kLayouts, MultiHands, {}, &HandLayout::mostHands);
  if (layout == std::end(kLayouts)) return;

  Node* const container = _slovePokers->Require(layout->container);
  container->SetActive(true);
  while (container->ChildCount() < layout->mostHands - 1) PCF::CreateObj(container->Child(0), container, true);
  for (Node* row : container->Children()) slovePokers.push_back(BuildHand(row, layout->cardTemplate));
  handLayout = container;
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
  for (const PaytableRow& row : CurrentPaytable->rows) {
    Node* const item = PCF::CreateObj(_payoutList->Require("PayOutItem"), _payoutList->Require("Left"), true);
    item->Require<Text>("PayOutName")->text = row.cc.combinationName;
    payOutItems.push_back({row, item, item->Require<Text>("Count"), item->Require<Text>("Rewards")});
  }
  // As few columns as fill the band's rows evenly: twelve pays make three rows of four, not two of five and two.
  GridLayout& band = *_payoutList->Require<GridLayout>("Band");
  const int count = static_cast<int>(payOutItems.size());
  const int most = std::max(band.columns, 1);
  const int rows = std::max((count + most - 1) / most, 1);
  band.columns = (count + rows - 1) / rows;
  PlacePays(paysInBand);
  ShowRewards();
  ShowHits({});
}

void MultiVPGameMainUICtrl::FitToRoom() {
  static_cast<Placement&>(*_slovePokers) = slovePokersAtSides;
  static_cast<Placement&>(*mainPokerList) = mainPokerListAtSides;
  std::optional<TallFit> tall;
  float handsHeight = 0;
  if (handLayout) {
    handsHeight = LeastHeight(*handLayout->Require<GridLayout>(), handLayout->ChildCount());
    const float paysHeight =
        LeastHeight(*_payoutList->Require<GridLayout>("Band"), static_cast<int>(payOutItems.size()));
    tall = FitTall(_mainContent->Size().y, paysHeight, mainPokerList->Size().y, handsHeight);
  }
  if (tall.has_value() != paysInBand) PlacePays(paysInBand = tall.has_value());
  if (!tall) return;

  _slovePokers->anchorMin = _slovePokers->anchorMax = Vec2(0.5f, 0);
  _slovePokers->pivot = Vec2(0.5f);
  _slovePokers->sizeDelta.y = handsHeight;
  _slovePokers->anchoredPosition = Vec2(0, tall->handsMiddle);
  _slovePokers->scale = Vec2(tall->handsScale);
  mainPokerList->anchorMin = mainPokerList->anchorMax = Vec2(0.5f, 0);
  mainPokerList->pivot = Vec2(0.5f);
  mainPokerList->anchoredPosition = Vec2(0, kTallMainMiddle);
}

// Either way the pays read in the paytable's order, the first half down the left column and the rest down the right,
// or row by row along the band, and the rows' grounds alternate from a dark one.
void MultiVPGameMainUICtrl::PlacePays(bool inBand) const {
  const Node* const grounds = _payoutList->Require("RowBackgrounds");
  const int across = std::max(_payoutList->Require<GridLayout>("Band")->columns, 1);
  const int half = static_cast<int>(payOutItems.size()) / 2;
  for (int index = 0; index < std::ssize(payOutItems); ++index) {
    const bool isLeft = index < half;
    Node* const item = payOutItems[index].self;
    item->SetParent(_payoutList->Require(inBand ? "Band" : isLeft ? "Left" : "Right"));
    const int row = inBand ? index / across : isLeft ? index : index - half;
    item->Require<Image>()->sprite = grounds->Child((row + 1) % grounds->ChildCount())->Require<Image>()->sprite;
  }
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
