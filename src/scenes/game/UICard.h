#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "rulebook/cards/Card.h"

namespace tindlewick {

class GameCore;
class GameCoreMulti;

/// One card on a table of the scene-based game: its back, its face and its HOLD label. The tables decide what it
/// shows; it turns after a delay with its sound, toggles its hold when tapped and reports a double-up pick.
class UICard : public Component, public HoverHandler {
 public:
  /// Shows the back, and turns to that card after the delay unless it is no card (the value Nothing).
  void Flip(Card::Suit suit, Card::Value value, float flipDelay, bool muteSound);
  void Flip(const Card& card, float flipDelay, bool muteSound) { Flip(card.suit, card.value, flipDelay, muteSound); }
  /// At once and without sound; no card shows the back.
  void FlipInstant(Card::Suit suit, Card::Value value);
  void FlipInstant(const Card& card) { FlipInstant(card.suit, card.value); }
  void FlipInstantBack();
  /// Takes the card and shows its back, ready to be turned by FaceUp.
  void FaceDown(Card::Suit suit, Card::Value value);
  void FaceDown(const Card& card) { FaceDown(card.suit, card.value); }
  void FaceUp(float flipDelay);
  /// Not held.
  void Reset();
  /// The tap: toggles the hold of a holdable card, and picks a double-up choice.
  void SelectCard();
  void Hold();
  void CardPicked();
  /// The mirror of a main card's hold on another hand of the multi-hand table.
  void HoldSubCard(Card::Suit suit, Card::Value value);
  void UnholdSubCard();

  bool IsFaceUp() const { return faceImage->IsActive(); }
  Card Shown() const { return {cardSuit, cardValue}; }

  void OnPointerEnter(const PointerEvent&) override;

  Handle<Node> faceImage;
  Handle<Node> backImage;
  Handle<Node> holdLabel;
  /// Of the hand that the player plays: only such a card takes taps.
  bool isMainCard = false;
  /// Its place in its hand, from 0.
  int index = 0;

  bool isHoldable = false;
  bool isDoubleUpGame = false;
  /// The next timed turn is silent.
  bool noSound = false;
  bool isHolded = false;
  Card::Suit cardSuit = Card::Suit::Club;
  Card::Value cardValue = Card::Value::Nothing;

 protected:
  void OnCreate() override;

 private:
  void ShowFace(bool faceUp);
  void SetFacePicture();
  Routine Turn(float delay);
  void StartTurn(float delay);

  Handle<Image> face;
  Handle<GameCore> gameCore;
  Handle<GameCoreMulti> gameCoreMulti;
  RoutineId turn_ = RoutineId::None;

  TEMPLATE_FIELDS(UICard, Component, faceImage, backImage, holdLabel, isMainCard, index)
};

}  // namespace tindlewick
