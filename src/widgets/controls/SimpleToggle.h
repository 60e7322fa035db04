#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Shows one of two nodes. Its owner decides when it turns over.
class SimpleToggle : public Component {
 public:
  void toggle(bool onoff);
  /// Plays the button sound of the scene-based screens when it is off; the state stays.
  void TogglePressed();

  Handle<Node> onObject;
  Handle<Node> offObject;
  bool isOn = true;

 protected:
  void OnStart() override { toggle(isOn); }

  TEMPLATE_FIELDS(SimpleToggle, Component, onObject, offObject, isOn, toggle, TogglePressed)
};

}  // namespace tindlewick
