/*
 * Writes one combination's name and pays into six texts, and switches the highlight that fits the
 * row's place. Setup must run before ShowMarker, which goes by the place it stored.
 */
#include "scenes/game/UIPaytableRow.h"

#include "engine/scene/Node.h"

namespace tindlewick {

void UIPaytableRow::Setup(const PaytableRow& row, bool isBottom, bool isTop) {
  isBottomRow = isBottom;
  isTopRow = isTop;
  column1->text = std::string(row.cc.combinationName);
  const Handle<Text>* pays[kMaxBet] = {&column2, &column3, &column4, &column5, &column6};
  // Bets count from 1 and the array from 0, so a bet of 5 fills column6.
  for (int bet = 1; bet <= kMaxBet; ++bet) (*pays[bet - 1])->text = std::to_string(row.PayFor(bet));
  HideMarker();
}

void UIPaytableRow::ShowMarker() {
  // The bottom is tested first, so a lone row, both top and bottom, uses marker2.
  if (isBottomRow) return marker2->SetActive(true);
  if (isTopRow) return marker3->SetActive(true);
  marker->SetActive(true);
}

void UIPaytableRow::HideMarker() {
  for (const Handle<Node>* highlight : {&marker, &marker2, &marker3}) {
    if (*highlight) (*highlight)->SetActive(false);
  }
}

bool UIPaytableRow::IsFaded() const { return column1->color.a < 1; }

void UIPaytableRow::SetOpacity(float alpha) {
  // The first column's colour is the model for all six, which is why IsFaded need only look at
  // that one.
  const Color color = column1->color.WithAlpha(alpha);
  for (const Handle<Text>* text : {&column1, &column2, &column3, &column4, &column5, &column6}) (*text)->color = color;
}

}  // namespace tindlewick
