/*
 * Switches the trainer panel between its two verdicts and keeps the count of optimal holds in a
 * row. Pointing at the small cards of a not-optimal verdict asks the table in the scene to show
 * the best hold on its own cards, and leaving takes that back. On the multi-hand table the panel
 * also turns see-through meanwhile, which Hide has to undo if the pointer never leaves.
 */
#include "scenes/game/UITrainer.h"

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"
#include "scenes/StoredCount.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "widgets/drawing/ColorTool.h"

namespace tindlewick {

// The panel finds its table by name.
void UITrainer::OnCreate() { RequireBindings(*this, {"gameCore", "gameCoreMulti"}); }

void UITrainer::ShowNotOptimal(const Hand& hand) {
  Log::Debug("ShowNotOptimal");
  optimalCounter = 0;
  const int shown = CountUp(PlayerPrefKeys::TrainerTooltipShowCounter);
  // A count of 5 still leaves the hint up; 6 is the first that hides it.
  if (shown > kTooltipShows) toolTip->SetActive(false);
  const Handle<UICardTrainer>* cards[kHandSize] = {&card1, &card2, &card3, &card4, &card5};
  for (int i = 0; i < kHandSize; ++i) (*cards[i])->Flip(hand[i].suit, hand[i].value);
  GetNode()->SetActive(true);
  notOptimalHolder->SetActive(true);
  optimalHolder1->SetActive(false);
  optimalHolder2->SetActive(false);
}

bool UITrainer::ShowOptimal(bool top) {
  ++optimalCounter;
  GetNode()->SetActive(true);
  notOptimalHolder->SetActive(false);
  optimalHolder1->SetActive(top);
  optimalHolder2->SetActive(!top);
  Node* row = (top ? optimalHolder1_row : optimalHolder2_row).Get();
  Node* noRow = (top ? optimalHolder1_no_row : optimalHolder2_no_row).Get();
  // The first optimal hold after a miss counts 1 and shows the plain variant; the next shows "2 IN
  // A ROW".
  const bool inARow = optimalCounter >= 2;
  row->SetActive(inARow);
  noRow->SetActive(!inARow);
  if (inARow) (top ? optimalInARowText1 : optimalInARowText2)->text = std::to_string(optimalCounter) + " IN A ROW";
  return inARow;
}

void UITrainer::Hide() {
  // Asked only when see-through, because SeeThrough(false) also calls TempShow on the multi-hand
  // table's message.
  if (isSeeThrough_) SeeThrough(false);
  GetNode()->SetActive(false);
}

void UITrainer::SeeThrough(bool seeThrough) {
  isSeeThrough_ = seeThrough;
  // The panel turns transparent but stays active, so it can still hear the pointer leave.
  ColorTool::SetAlpha(GetNode(), seeThrough ? 0 : 1);
  if (seeThrough) return;
  const Node* multi = World::I().FindNode("GameCoreMulti");
  if (auto* table = multi ? multi->Get<GameCoreMulti>() : nullptr) table->uiMessage->TempShow();
}

void UITrainer::OnPointerEnter(const PointerEvent&) {
  // An optimal verdict has no better hold to show, so pointing at it does nothing and does not use
  // up the hint.
  if (!notOptimalHolder->IsActiveInHierarchy()) return;
  // 999 lies far above the limit of 5, so later verdicts hide the hint as well.
  Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerTooltipShowCounter, kTooltipUsed);
  toolTip->SetActive(false);
  if (const Node* single = World::I().FindNode("GameCore")) {
    if (auto* table = single->Get<GameCore>()) table->ShowTrainerCards();
  } else if (const Node* multi = World::I().FindNode("GameCoreMulti")) {
    if (auto* table = multi->Get<GameCoreMulti>()) table->ShowTrainerCards();
    SeeThrough(true);
  }
}

// Does not ask which verdict shows, so a pointing that began on the small cards also ends properly
// when the verdict has changed since.
void UITrainer::OnPointerExit(const PointerEvent&) {
  if (const Node* single = World::I().FindNode("GameCore")) {
    if (auto* table = single->Get<GameCore>()) table->HideTrainerCards();
  } else if (const Node* multi = World::I().FindNode("GameCoreMulti")) {
    if (auto* table = multi->Get<GameCoreMulti>()) table->HideTrainerCards();
    SeeThrough(false);
  }
}

}  // namespace tindlewick
