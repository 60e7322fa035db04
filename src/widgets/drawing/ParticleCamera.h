#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// Has the camera on its node render once, into a new target of half the screen's size, and deactivates the node.
class ParticleCamera : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace tindlewick
