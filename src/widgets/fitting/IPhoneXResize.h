#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Gives its node another scale on a tall screen.
class IPhoneXResize : public Component {
 public:
  /// Whether the screen's longer side is at least twice its shorter one.
  static bool IsLargeScreen();

  /// Treats every screen as tall.
  static inline bool simulateIPhoneX = false;

  float scaleX = 1;
  float scaleY = 1;

 protected:
  void OnCreate() override;

  TEMPLATE_FIELDS(IPhoneXResize, Component, scaleX, scaleY)
};

}  // namespace tindlewick
