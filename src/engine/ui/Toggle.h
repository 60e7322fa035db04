#pragma once

#include "engine/templates/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace tindlewick {

/// A switch that a tap turns over.
class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when the state changes.
  void SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    Show();
    onValueChanged(on);
  }

  void OnPointerClick(const PointerEvent&) override {
    if (interactable) SetOn(!isOn);
  }

  /// Shown while it is on, and while it is off; both optional.
  Handle<Node> onMark;
  Handle<Node> offMark;
  BoundEvent<bool> onValueChanged;

 protected:
  void OnCreate() override { Show(); }

 private:
  void Show() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
  }

  bool isOn = false;

  TEMPLATE_FIELDS(Toggle, Selectable, isOn, onMark, offMark, onValueChanged)
};

}  // namespace tindlewick
