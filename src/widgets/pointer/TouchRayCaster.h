#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"

namespace tindlewick {

/// Finds the node under the finger, as the camera on its own node sees the world.
class TouchRayCaster : public Component {
 public:
  void enable() { enableRaycast = true; }
  /// On a phone it lasts until the next frame without a finger.
  void disable() { enableRaycast = false; }
  /// What the last cast found, or null.
  Node* LastHit() const { return lastHit_; }

  bool enableRaycast = true;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Cast(Vec2 screenPoint);

  Handle<Camera> cam;
  Handle<Node> lastHit_;

  TEMPLATE_FIELDS(TouchRayCaster, Component, enableRaycast, enable, disable)
};

}  // namespace tindlewick
