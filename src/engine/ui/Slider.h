#pragma once

#include "engine/templates/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace tindlewick {

/// A value from 0 to 1 along the node's width: a control, or a progress bar when it is not interactable.
class Slider : public Selectable, public DragHandler {
 public:
  float Value() const { return value; }
  /// Raises `onValueChanged` when the value changes.
  void SetValue(float wanted) {
    if (std::exchange(value, Clamp01(wanted)) != Clamp01(wanted)) onValueChanged(value);
  }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override {
    const Rect rect = GetNode()->LocalRect();
    if (interactable && !rect.IsEmpty()) SetValue((GetNode()->ToLocal(event.position).x - rect.min.x) / rect.Size().x);
  }

  void Arrange() override {
    if (fill) fill->anchorMax.x = value;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = value;
  }

  /// Stretched from the left up to the value, and anchored at the value; both optional.
  Handle<Node> fill;
  Handle<Node> knob;
  BoundEvent<float> onValueChanged;

 private:
  float value = 0;

  TEMPLATE_FIELDS(Slider, Selectable, value, fill, knob, onValueChanged)
};

}  // namespace tindlewick
