/*
 * Fills a list with card backs, stores the one pressed and announces the change by message.
 */
#include "frontend/popups/ColorThemeUICtrl.h"

#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "services/common/PCF.h"

namespace tindlewick {

void ColorThemeUICtrl::OnStart() {
  for (int index = 0; index < MaxPokerBackCount; ++index) {
    const Node* const item = PCF::CreateObj(pokerItem, pokerList, true);
    // Backs are numbered from 1 and list positions from 0, so the first item shows back 1.
    item->Require<Image>("PokerIcon")->sprite = PokerCF::LoadPokerBack(index + 1);
    item->Require<Button>()->onClick.Add(this, [this, index] { OnSelectPokerBack(index); });
  }
  MarkChosenBack();
}

void ColorThemeUICtrl::OnSelectPokerBack(int index) {
  PlayerGOD::w().PokerBackIndex = index + 1;
  MarkChosenBack();
  MessageManger::SendMessage(VPGameEvent::PokerBackChange);
}

// Goes over the whole list, so the former mark is cleared too; a stored 3 marks the item at index
// 2.
void ColorThemeUICtrl::MarkChosenBack() const {
  for (const Node* item : pokerList->Children()) {
    item->Require("Point")->SetActive(item->SiblingIndex() + 1 == StoredChoices::PokerBackIndex());
  }
}

}  // namespace tindlewick
