#include "scenes/game/UICardTrainer.h"

#include "engine/scene/Node.h"
#include "scenes/game/UICardFaces.h"

namespace tindlewick {

void UICardTrainer::Flip(Card::Suit suit, Card::Value value) {
  cardValue = value;
  const bool faceUp = value != Card::Value::Nothing;
  if (faceUp && faceImage) faceImage->sprite = UICardFaces::Picture(suit, value);
  if (faceImage) faceImage->GetNode()->SetActive(faceUp);
  if (backImage) backImage->SetActive(!faceUp);
}

}  // namespace tindlewick
