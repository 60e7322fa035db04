/*
 * Fires `onClick` on a pointer click while `interactable` holds, and lists the event as a template
 * field.
 */
#pragma once

#include "engine/templates/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace tindlewick {

class Button : public Selectable {
 public:
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick();
  }

  BoundEvent<> onClick;

  TEMPLATE_FIELDS(Button, Selectable, onClick)
};

}  // namespace tindlewick
