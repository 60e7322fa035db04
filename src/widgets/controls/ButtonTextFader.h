#pragma once

#include "engine/ui/Graphic.h"

namespace tindlewick {

/// On a button: fades its label, or its icon, as the button becomes usable or unusable.
class ButtonTextFader : public Component {
 public:
  void SetInteractible(bool isInteractible);

  Handle<Graphic> buttonText;
  Color activeColor;
  Color inactiveColor;
  float fadeDuration = 0.1f;

  TEMPLATE_FIELDS(ButtonTextFader, Component, buttonText, activeColor, inactiveColor, fadeDuration, SetInteractible)
};

}  // namespace tindlewick
