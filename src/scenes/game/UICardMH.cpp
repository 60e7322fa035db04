/*
 * Switches a card between face and back by an id that is only compared with -1; it sets no
 * picture.
 */
#include "scenes/game/UICardMH.h"

#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"

namespace tindlewick {

void UICardMH::OnCreate() {
  RequireBindings(*this);
  ShowFace(false);
  isHolded = false;
}

void UICardMH::Flip(int id, float delay) {
  // Must come before the back is shown for good: a TurnLater still waiting would otherwise uncover
  // the card later.
  StopAllRoutines();
  ShowFace(false);
  if (id != -1) StartRoutine(TurnLater(delay));
}

void UICardMH::FlipInstant(int id) {
  StopAllRoutines();
  // Any id but -1 counts as a card, so 0 shows the face.
  ShowFace(id != -1);
}

void UICardMH::Hold(int id) {
  isHolded = true;
  FlipInstant(id);
}

void UICardMH::Unhold() {
  isHolded = false;
  FlipInstant(-1);
}

void UICardMH::ShowFace(bool faceUp) {
  faceImage->SetActive(faceUp);
  backImage->SetActive(!faceUp);
}

Routine UICardMH::TurnLater(float delay) {
  co_await Seconds(delay);
  ShowFace(true);
}

}  // namespace tindlewick
