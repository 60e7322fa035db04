#pragma once

#include "engine/ui/Text.h"

namespace tindlewick {

/// On a button: fades its label as the button becomes usable or unusable.
class ButtonTextFader : public Component {
 public:
  void SetInteractible(bool isInteractible);

  Handle<Text> buttonText;
  Color activeColor;
  Color inactiveColor;
  float fadeDuration = 0.1f;

  TEMPLATE_FIELDS(ButtonTextFader, Component, buttonText, activeColor, inactiveColor, fadeDuration, SetInteractible)
};

}  // namespace tindlewick
