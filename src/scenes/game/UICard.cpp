/*
 * Shows a card by switching between a back node and a face node, with at most one timed turn
 * pending, whose id is in `turn_`. The tables' calls set the card and its picture, then either
 * show it at once or start the turn. Taps go the other way: SelectCard toggles the hold or passes
 * the pick to the table that OnCreate found.
 */
#include "scenes/game/UICard.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"
#include "framework/sound/OldSoundManager.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/game/UICardFaces.h"

namespace tindlewick {
namespace {

constexpr const char* kFlipSound = "card1";

void PlayFlipSound() {
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->PlaySound(kFlipSound);
}

}  // namespace

void UICard::OnCreate() {
  RequireBindings(*this);
  face = faceImage->Require<Image>();
  ShowFace(false);
  holdLabel->SetActive(false);
  // At most one table is kept: the multi-hand one is looked for only when there is no GameCore
  // node, so later calls test the handle before using it.
  if (const Node* table = World::I().FindNode("GameCore")) {
    gameCore = table->Get<GameCore>();
  } else if (const Node* multi = World::I().FindNode("GameCoreMulti")) {
    gameCoreMulti = multi->Get<GameCoreMulti>();
  }
  isHolded = false;
}

void UICard::Flip(Card::Suit suit, Card::Value value, float flipDelay, bool muteSound) {
  cardSuit = suit;
  cardValue = value;
  noSound = muteSound;
  // The path for no card returns before StartTurn, so without this stop a pending turn would still
  // uncover the face.
  StopRoutine(turn_);
  ShowFace(false);
  if (value == Card::Value::Nothing) return;
  SetFacePicture();
  StartTurn(flipDelay);
}

void UICard::FlipInstant(Card::Suit suit, Card::Value value) {
  noSound = true;
  StopRoutine(turn_);
  cardSuit = suit;
  cardValue = value;
  if (value == Card::Value::Nothing) return ShowFace(false);
  SetFacePicture();
  ShowFace(true);
}

void UICard::FlipInstantBack() {
  noSound = true;
  StopRoutine(turn_);
  ShowFace(false);
}

void UICard::FaceDown(Card::Suit suit, Card::Value value) {
  StopRoutine(turn_);
  // A card laid face down is meant to be turned in sight, with its sound.
  noSound = false;
  cardSuit = suit;
  cardValue = value;
  ShowFace(false);
  SetFacePicture();
}

void UICard::FaceUp(float flipDelay) { StartTurn(flipDelay); }

void UICard::Reset() {
  holdLabel->SetActive(false);
  isHolded = false;
}

void UICard::SelectCard() {
  // The two flags are tested separately: with both set, a tap toggles the hold and then picks.
  if (isHoldable) Hold();
  if (isDoubleUpGame) CardPicked();
}

void UICard::Hold() {
  isHolded = !isHolded;
  holdLabel->SetActive(isHolded);
  PlayFlipSound();
  // Only the multi-hand table is told, by the card's place, and after `isHolded` and the label
  // have changed.
  if (!gameCoreMulti) return;
  if (isHolded) {
    gameCoreMulti->SelectCardToHold(index);
  } else {
    gameCoreMulti->DeselectCardToHold(index);
  }
}

void UICard::CardPicked() {
  StartTurn(0);
  if (gameCore) gameCore->CardPicked(this);
}

void UICard::HoldSubCard(Card::Suit suit, Card::Value value) {
  // Unlike Hold, this leaves the label alone and reports to no table, so mirroring a hold does not
  // set off another report.
  isHolded = true;
  FlipInstant(suit, value);
}

void UICard::UnholdSubCard() {
  isHolded = false;
  FlipInstantBack();
}

void UICard::OnPointerEnter(const PointerEvent&) {
  if (isMainCard) SelectCard();
}

void UICard::ShowFace(bool faceUp) {
  backImage->SetActive(!faceUp);
  faceImage->SetActive(faceUp);
}

void UICard::SetFacePicture() { face->sprite = UICardFaces::Picture(cardSuit, cardValue); }

void UICard::StartTurn(float delay) {
  // Of two calls in quick succession only the later turn remains, with its own delay.
  StopRoutine(turn_);
  turn_ = StartRoutine(Turn(delay));
}

Routine UICard::Turn(float delay) {
  co_await Seconds(delay);
  // The delay alone does not turn the card: even a pick with delay 0 goes through this wait before
  // sound and face.
  co_await TableCore::UntilStored();
  if (!noSound) PlayFlipSound();
  ShowFace(true);
}

}  // namespace tindlewick
