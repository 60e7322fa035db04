/*
 * Shows either a picture from UICardFaces or the back, setting the two nodes to opposite states so
 * that just one is active.
 */
#include "scenes/game/UICardTrainer.h"

#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"
#include "scenes/game/UICardFaces.h"

namespace tindlewick {

void UICardTrainer::OnCreate() { RequireBindings(*this); }

void UICardTrainer::Flip(Card::Suit suit, Card::Value value) {
  cardValue = value;
  const bool faceUp = value != Card::Value::Nothing;
  // Without a card the old sprite stays, unseen, as its node is switched off next.
  if (faceUp) faceImage->sprite = UICardFaces::Picture(suit, value);
  faceImage->GetNode()->SetActive(faceUp);
  backImage->SetActive(!faceUp);
}

}  // namespace tindlewick
