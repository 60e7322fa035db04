#pragma once

#include "engine/draw/Visual.h"
#include "engine/input/PointerHandlers.h"

namespace tindlewick {

/// The base of the controls. It makes its whole subtree look pressed and look disabled. A disabled control still
/// stops the taps on it.
class Selectable : public Visual, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { isPressed_ = interactable; }
  void OnPointerUp(const PointerEvent&) override { isPressed_ = false; }

  void Modify(DrawState& state) const override {
    if (!interactable) state.tint = state.tint * disabledColor;
    if (!interactable || !isPressed_) return;
    state.tint = state.tint * pressedColor;
    state.toWorld.origin = state.toWorld(pressedOffset);
  }

  bool interactable = true;
  Color pressedColor{0.78f, 0.78f, 0.82f, 1};
  Vec2 pressedOffset{0, -2};
  Color disabledColor{0.55f, 0.58f, 0.72f, 0.6f};

 protected:
  void OnDisable() override { isPressed_ = false; }

 private:
  bool isPressed_ = false;

  TEMPLATE_FIELDS(Selectable, Visual, interactable, pressedColor, pressedOffset, disabledColor)
};

}  // namespace tindlewick
