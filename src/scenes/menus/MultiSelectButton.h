#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// One of the 3, 5 and 10 hand buttons of a multi-hand tile: it fades in when shown.
class MultiSelectButton : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  void Show();
  void Hide();

  TEMPLATE_FIELDS(MultiSelectButton, Component)
};

}  // namespace tindlewick
