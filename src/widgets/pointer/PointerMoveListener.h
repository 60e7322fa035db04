#pragma once

#include "engine/draw/Camera.h"
#include "engine/input/PointerHandlers.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {

/// Tells each point of a drag on its node, in the world as the main camera sees it. Nothing without a camera.
class PointerMoveListener : public Component, public DragHandler {
 public:
  using MyPoinerMoveEvent = BoundEvent<Vec2>;

  void OnDrag(const PointerEvent& event) override {
    if (!interactable) return;
    if (!_camera) _camera = Camera::Main();
    if (_camera) onPointerMove(_camera->ScreenToWorld(event.position));
  }

  bool interactable = true;
  MyPoinerMoveEvent onPointerMove;

 protected:
  void OnStart() override { _camera = Camera::Main(); }

 private:
  Handle<Camera> _camera;

  TEMPLATE_FIELDS(PointerMoveListener, Component, interactable, onPointerMove)
};

}  // namespace tindlewick
