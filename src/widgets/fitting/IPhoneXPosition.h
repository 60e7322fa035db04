#pragma once

#include "widgets/fitting/IPhoneXResize.h"

namespace tindlewick {

/// Gives its node another place on a tall screen.
class IPhoneXPosition : public Component {
 public:
  float posX = 0;
  float posY = 0;
  /// Moves by that much instead of to there.
  bool translate = false;

 protected:
  void OnCreate() override {
    if (!IPhoneXResize::IsLargeScreen()) return;
    Vec2& position = GetNode()->anchoredPosition;
    position = Vec2(posX, posY) + (translate ? position : Vec2(0));
  }

  TEMPLATE_FIELDS(IPhoneXPosition, Component, posX, posY, translate)
};

}  // namespace tindlewick
