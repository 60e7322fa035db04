#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {

/// Tells when a finger comes onto its node and when it leaves. A finger that is on the node already does not come
/// onto it again: a press both enters the node and is passed on as an entry by a PointerDonwUpListener.
class PointerInOutListener : public Component, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent& event) override {
    if (std::ranges::find(inside_, event.pointerId) != inside_.end()) return;
    inside_.push_back(event.pointerId);
    if (interactable) onPointerIn();
  }
  void OnPointerExit(const PointerEvent& event) override {
    if (std::erase(inside_, event.pointerId) == 0) return;
    if (interactable) onPoinerOut();
  }

  bool interactable = true;
  BoundEvent<> onPointerIn;
  BoundEvent<> onPoinerOut;

 protected:
  void OnDisable() override { inside_.clear(); }

 private:
  /// The fingers on the node.
  std::vector<int> inside_;

  TEMPLATE_FIELDS(PointerInOutListener, Component, interactable, onPointerIn, onPoinerOut)
};

}  // namespace tindlewick
