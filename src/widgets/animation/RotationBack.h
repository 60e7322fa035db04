#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace tindlewick {

/// Turns its node for ever.
class RotationBack : public Component {
 public:
  /// Degrees a second about x, y and z. The scene is flat, so only z shows; positive is anticlockwise.
  Vec3 rotatSpeed{0, 0, 30};

 protected:
  void OnUpdate() override {
    float& rotation = GetNode()->rotation;
    rotation = std::fmod(rotation + rotatSpeed.z * Time::Delta(), kFullTurn);
  }

  TEMPLATE_FIELDS(RotationBack, Component, rotatSpeed)
};

}  // namespace tindlewick
