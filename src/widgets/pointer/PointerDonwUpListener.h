#pragma once

#include "engine/input/Input.h"
#include "widgets/pointer/PointerInOutListener.h"

namespace tindlewick {

/// Tells when its node is pressed and released. A press also counts as entering a PointerInOutListener on the nearest
/// node under the finger.
class PointerDonwUpListener : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    if (!interactable) return;
    onPointerDown();
    const Node* const nearest = Input::I().NodeAt(event.position);
    if (auto* listener = nearest ? nearest->Get<PointerInOutListener>() : nullptr) listener->OnPointerEnter(event);
  }
  void OnPointerUp(const PointerEvent&) override {
    if (interactable) onPoinerUp();
  }

  bool interactable = true;
  BoundEvent<> onPointerDown;
  BoundEvent<> onPoinerUp;

  TEMPLATE_FIELDS(PointerDonwUpListener, Component, interactable, onPointerDown, onPoinerUp)
};

}  // namespace tindlewick
