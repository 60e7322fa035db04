#include "frontend/table/PayListView.h"

#include "engine/ui/Text.h"
#include "framework/extensions/AttachDataExtention.h"
#include "framework/extensions/NumberExtention.h"
#include "services/common/PCF.h"

namespace tindlewick {
namespace {

constexpr std::string_view kRowKey = "payout";
/// Lettering on the gold bar.
constexpr Color kHighlightedText{0.23f, 0.13f, 0, 1};

}  // namespace

PayListView::PayListView(const Node* payListOutBox, const Paytable& paytable)
    : payOutItem(payListOutBox->Require("PayOutItem")),
      payOutLists(payListOutBox->Require("PayOutLists")),
      heightLight(payListOutBox->Require("HeightLight")),
      heightLightPos(payListOutBox->Require("HeightLightPos")),
      winTipHightLight(payListOutBox->Require("WinTipHightLight")) {
  const int count = static_cast<int>(paytable.rows.size());
  for (int index = 0; index < count; ++index) {
    const PaytableRow& row = paytable.rows[index];
    Node* const item = PCF::CreateObj(payOutItem, payOutLists, true);
    AttachDataExtention::AddData(item, kRowKey, row);
    item->anchorMax.y = 1 - static_cast<float>(index) / static_cast<float>(count);
    item->anchorMin.y = 1 - static_cast<float>(index + 1) / static_cast<float>(count);
    item->Require("Bg1")->SetActive(index % 2 == 0);
    item->Require("Bg2")->SetActive(index % 2 == 1);

    item->Require<Text>("PayOutName")->text = row.cc.combinationName;
    for (int credits = 1; credits <= kMaxBet; ++credits) {
      item->Require("Cloumns")->Child(credits - 1)->Require<Text>()->text =
          NumberExtention::ToMoneyStr(row.PayFor(credits));
    }
  }
}

void PayListView::SetFontSize(float size) const {
  for (Text* label : payOutLists->GetAllInChildren<Text>()) label->fontSize = size;
}

void PayListView::HighlightColumn(int credits) const {
  const Vec2 column = heightLightPos->Child(credits - 1)->WorldPosition();
  heightLight->SetWorldPosition({column.x, heightLight->WorldPosition().y});
}

void PayListView::HighlightRow(const CardCombination& combination) const {
  winTipHightLight->SetActive(false);
  const Color usual = payOutItem->Require<Text>("PayOutName")->color;
  for (Node* item : payOutLists->Children()) {
    const bool isHit = AttachDataExtention::GetData<PaytableRow>(item, kRowKey).cc == combination;
    for (Text* label : item->GetAllInChildren<Text>()) label->color = isHit ? kHighlightedText : usual;
    if (!isHit) continue;
    static_cast<Placement&>(*winTipHightLight) = *item;
    winTipHightLight->SetSize(item->Size());
    winTipHightLight->SetWorldPosition(item->WorldPosition());
    winTipHightLight->SetActive(true);
  }
}

}  // namespace tindlewick
