#pragma once

#include "widgets/fitting/IPhoneXResize.h"

namespace tindlewick {

/// Gives its node another size on a tall screen.
class IPhoneXRectSize : public Component {
 public:
  float sizeX = 0;
  float sizeY = 0;
  /// Grows by that much instead of to that size.
  bool translate = false;
  /// A stretched node is left alone.
  bool stretched = false;

 protected:
  void OnCreate() override {
    if (stretched || !IPhoneXResize::IsLargeScreen()) return;
    GetNode()->SetSize(Vec2(sizeX, sizeY) + (translate ? GetNode()->Size() : Vec2(0)));
  }

  TEMPLATE_FIELDS(IPhoneXRectSize, Component, sizeX, sizeY, translate, stretched)
};

}  // namespace tindlewick
