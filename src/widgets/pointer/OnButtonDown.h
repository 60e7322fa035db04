#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace tindlewick {

/// Calls back as soon as its node is pressed.
class OnButtonDown : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Callback(); }

  Action Callback;
};

}  // namespace tindlewick
