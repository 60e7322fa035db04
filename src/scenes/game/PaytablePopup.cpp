/*
 * Fills the popup from a paytable and then mirrors the table's bet, which is read from the table
 * each time and changed through its BetUp and BetDown. After each press UpdateRedColumns sets the
 * label, the marked column and the two buttons' limits.
 */
#include "scenes/game/PaytablePopup.h"

#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"
#include "scenes/SceneSound.h"
#include "scenes/game/GameCoreMulti.h"
#include "widgets/fitting/IPhoneXResize.h"

namespace tindlewick {
namespace {

constexpr float kLargeScreenInsetX = 110;

}  // namespace

// The multi-hand table is found when the popup first opens.
void PaytablePopup::OnCreate() { RequireBindings(*this, {"gameCoreMulti"}); }

void PaytablePopup::Show(std::shared_ptr<const Paytable> table) {
  if (!gameCoreMulti) {
    if (const Node* table_ = World::I().FindNode("GameCoreMulti")) gameCoreMulti = table_->Get<GameCoreMulti>();
  }
  ScenePopup::Show();
  paytableTypeText->text = table->modeName;
  // The pointer is moved away here, so the name has to be read before.
  uiPaytable->Setup(std::move(table));
  uiPaytable->ActivateButtons();
  if (redTableBgs.empty()) redTableBgs = {redBG1, redBG2, redBG3, redBG4, redBG5};
  UpdateRedColumns();
  if (IPhoneXResize::IsLargeScreen()) {
    // The inset is set outright, not added, so opening the popup again does not widen it.
    bg->SetOffsets({kLargeScreenInsetX, bg->OffsetMin().y}, {-kLargeScreenInsetX, bg->OffsetMax().y});
  }
}

void PaytablePopup::UpdateRedColumns() {
  const int bet = gameCoreMulti->betNumber;
  betNumberText->text = "BET " + std::to_string(bet);
  // The backgrounds count from 1 like the bet: bet 3 leaves redBG3 alone active.
  for (int k = 1; k <= static_cast<int>(redTableBgs.size()); ++k) redTableBgs[k - 1]->SetActive(k == bet);
  UpdateButtons();
}

void PaytablePopup::UpdateButtons() {
  betUpButton->interactable = gameCoreMulti->betNumber < kMaxBet;
  betDownButton->interactable = gameCoreMulti->betNumber > 1;
}

void PaytablePopup::BetDownButtonPressed() {
  SceneSound::Button();
  gameCoreMulti->BetDown();
  UpdateRedColumns();
}

void PaytablePopup::BetUpButtonPressed() {
  SceneSound::Button();
  gameCoreMulti->BetUp();
  UpdateRedColumns();
}

}  // namespace tindlewick
