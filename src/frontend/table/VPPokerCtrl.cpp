/*
 * Puts the chosen back on a card view, keeps its hold mark in step with IsHold, and turns a tap
 * into OnClick, which passes the card itself so that one handler can serve many cards.
 */
#include "frontend/table/VPPokerCtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/common/StoredChoices.h"
#include "poker/PokerCF.h"

namespace tindlewick {

void VPPokerCtrl::SetCard(std::optional<Card> card) {
  SetPuker(card ? card->ToNumber() : -1, true);
  PokerCard = card;
}

// holdObj is looked up in ChildAwake, so a call before that changes the flag alone.
void VPPokerCtrl::SetPokerIsHold(bool isHold) {
  IsHold = isHold;
  if (holdObj) holdObj->SetActive(isHold);
}

void VPPokerCtrl::SetPokerCanClick(bool canClick) {
  if (auto* button = Poker->Get<Button>()) button->interactable = canClick;
}

void VPPokerCtrl::ShowChosenBack() {
  if (Back) Back->overrideSprite = PokerCF::LoadPokerBack(StoredChoices::PokerBackIndex());
}

void VPPokerCtrl::ChildAwake() {
  holdObj = GetNode()->Find("Hold");
  ShowChosenBack();
}

void VPPokerCtrl::ChildStart() {
  if (auto* button = Poker->Get<Button>()) button->onClick.Add(this, [this] { OnClick(this); });
  SetPokerIsHold(false);
}

Sprite VPPokerCtrl::GetPokerSprite(int number) { return PokerCF::LoadPokerFace(number); }

}  // namespace tindlewick
