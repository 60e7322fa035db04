#pragma once

#include "engine/ui/Canvas.h"
#include "widgets/fitting/IPhoneXResize.h"

namespace tindlewick {

/// Makes the canvas on its node scale by another rule on a tall screen.
class IPhoneXCanvas : public Component {
 public:
  float matchWidthOrHeight = 0;

 protected:
  void OnCreate() override {
    if (IPhoneXResize::IsLargeScreen()) GetNode()->Require<Canvas>()->matchWidthOrHeight = matchWidthOrHeight;
  }

  TEMPLATE_FIELDS(IPhoneXCanvas, Component, matchWidthOrHeight)
};

}  // namespace tindlewick
