/*
 * Turns a paytable into a column of row nodes, copied from the template that suits its length, and
 * keeps their views in a map under the combinations' class names. Setup has to come first: it
 * finds the table that the column buttons tell the bet, and fills the map that highlighting and
 * fading read. A trainer verdict fades rows and frames together, and FadeAllIn undoes both.
 */
#include "scenes/game/UIPaytable.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "services/tools/HapticFeedbackController.h"
#include "widgets/fitting/IPhoneXResize.h"

namespace tindlewick {
namespace {

// The template is a pointer to member, so a layout can be picked without an instance; Setup
// applies it to itself.
struct RowLayout {
  Handle<Node> UIPaytable::*rowTemplate;
  float rowHeight;
  float offsetY;
};

/// By the number of rows; the last serves every length that has no line of its own.
RowLayout LayoutFor(std::size_t rowCount) {
  switch (rowCount) {
    case 9: return {&UIPaytable::rowTemplate9, 43, 19};
    case 10: return {&UIPaytable::rowTemplate10, 38.5f, 18};
    case 11: return {&UIPaytable::rowTemplate11, 35, 17};
    case 12: return {&UIPaytable::rowTemplate12, 32, 18.5f};
    case 13: return {&UIPaytable::rowTemplate13, 29.6f, 18};
    case 14: return {&UIPaytable::rowTemplate15, 27.6f, 17.5f};
    default: return {&UIPaytable::rowTemplate15, 25.8f, 15.5f};
  }
}

/// The multi-hand pays popup draws in from the sides of a long screen.
constexpr Vec2 kLargeScreenInset{140, -330};

}  // namespace

void UIPaytable::Setup(std::shared_ptr<const Paytable> table) {
  paytable = std::move(table);
  if (const Node* single = World::I().FindNode("GameCore")) {
    gameCore = single->Get<GameCore>();
  } else if (const Node* multi = World::I().FindNode("GameCoreMulti")) {
    gameCoreMulti = multi->Get<GameCoreMulti>();
  }
  const RowLayout layout = LayoutFor(paytable->rows.size());
  rowHeight = layout.rowHeight;
  paytableOffsetY = layout.offsetY;

  // The nodes go before the map is cleared, as its handles are the way to them. Clearing matters
  // too: emplace would keep an old entry under a repeated class name.
  for (const auto& [id, row] : rows) {
    if (row) row->GetNode()->DestroyNow();
  }
  rows.clear();
  const Node* rowTemplate = (this->*layout.rowTemplate).Get();
  // Signed, so that an empty paytable gives -1 and the loop builds nothing.
  const int last = static_cast<int>(paytable->rows.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const PaytableRow& row = paytable->rows[i];
    Node* copy = rowTemplate->Instantiate(rowHolder.Get());
    copy->SetActive(true);
    // With 10 rows, row 3 lands at y = -3 * 38.5 - 18 = -133.5. The default x offset of -6 is
    // negated to 6.
    copy->SetLocalPosition({-paytableOffsetX, -static_cast<float>(i) * rowHeight - paytableOffsetY});
    UIPaytableRow* view = copy->Require<UIPaytableRow>();
    view->Setup(row, i == last, i == 0);
    rows.emplace(std::string(row.cc.className), view);
  }
  if (IPhoneXResize::IsLargeScreen() && gameCoreMulti) {
    GetNode()->SetOffsets({kLargeScreenInset.x, kLargeScreenInset.y}, {-kLargeScreenInset.x, kLargeScreenInset.y});
  }
}

// An ID without a row changes nothing. A marker shown earlier stays, so call HideHighlight between
// two hands.
void UIPaytable::HighlightRow(std::string_view combinationID) {
  if (const auto row = rows.find(combinationID); row != rows.end()) row->second->ShowMarker();
}

void UIPaytable::HideHighlight() {
  for (const auto& [id, row] : rows) row->HideMarker();
}

// Walks the paytable rather than the map, and at() throws for a row that Setup did not build. The
// kept row is left as it is: if an earlier call faded it, only FadeAllIn brings it back.
UIPaytableRow* UIPaytable::FadeRowForTrainerFeedback(std::string_view combinationID) {
  UIPaytableRow* kept = nullptr;
  for (const PaytableRow& row : paytable->rows) {
    UIPaytableRow* view = rows.at(std::string(row.cc.className)).Get();
    if (row.cc.className == combinationID) {
      kept = view;
    } else {
      view->FadeOut();
    }
  }
  TintFrames(fadeOutFrameColor);
  return kept;
}

void UIPaytable::FadeAllIn() {
  for (const auto& [id, row] : rows) row->FadeIn();
  TintFrames(fadeInFrameColor);
}

void UIPaytable::SetButtons(bool enabled) {
  for (const Handle<Button>* button : {&tableButton1, &tableButton2, &tableButton3, &tableButton4, &tableButton5}) {
    if (*button) (*button)->interactable = enabled;
  }
}

void UIPaytable::ColumnPressed(int bet) {
  if (bet == kMaxBet) {
    if (auto* haptics = HapticFeedbackController::instance()) {
      haptics->Trigger(HapticFeedbackController::FeedbackType::SelectionChange);
    }
  }
  if (gameCore) return gameCore->ChangeBetTo(bet);
  if (!gameCoreMulti) return;
  // The bet changes first, so that the popup is refreshed with the new one.
  gameCoreMulti->ChangeBetTo(bet);
  gameCoreMulti->UpdatePaysPopup();
}

void UIPaytable::TintFrames(Color color) {
  for (const Handle<Image>* frame : {&frame1, &frame2, &frame3}) {
    if (*frame) (*frame)->color = color;
  }
}

}  // namespace tindlewick
