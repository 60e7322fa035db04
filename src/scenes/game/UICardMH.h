#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace tindlewick {

/// A plainer card of a multi-hand row, which shows only whether it lies face up. The tables use UICard instead.
class UICardMH : public Component {
 public:
  /// Shows the back, and the face after the delay unless `id` is -1.
  void Flip(int id, float delay);
  void FlipInstant(int id);
  void Hold(int id);
  void Unhold();
  void Reset() { isHolded = false; }
  void UpdateCardBack() {}

  Handle<Node> faceImage;
  Handle<Node> backImage;
  Handle<Image> face;
  bool isHolded = false;
  bool noSound = false;

 protected:
  void OnCreate() override;

 private:
  void ShowFace(bool faceUp);
  Routine TurnLater(float delay);

  TEMPLATE_FIELDS(UICardMH, Component, faceImage, backImage, face)
};

}  // namespace tindlewick
