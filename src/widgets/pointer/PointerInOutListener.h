#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {

/// Tells when a finger comes onto its node and when it leaves.
class PointerInOutListener : public Component, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override {
    if (interactable) onPointerIn();
  }
  void OnPointerExit(const PointerEvent&) override {
    if (interactable) onPoinerOut();
  }

  bool interactable = true;
  BoundEvent<> onPointerIn;
  BoundEvent<> onPoinerOut;

  TEMPLATE_FIELDS(PointerInOutListener, Component, interactable, onPointerIn, onPoinerOut)
};

}  // namespace tindlewick
