#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "rulebook/cards/Card.h"

namespace tindlewick {

/// A small card of the trainer's panel: the face of a card that the best hold keeps, or the back.
class UICardTrainer : public Component {
 public:
  /// No card (the value Nothing) shows the back.
  void Flip(Card::Suit suit, Card::Value value);

  Handle<Image> faceImage;
  Handle<Node> backImage;
  Card::Value cardValue = Card::Value::Nothing;

 protected:
  void OnCreate() override;

  TEMPLATE_FIELDS(UICardTrainer, Component, faceImage, backImage)
};

}  // namespace tindlewick
