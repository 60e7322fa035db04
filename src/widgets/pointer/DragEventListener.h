#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace tindlewick {

struct DragEventParm {
  /// The listener's node.
  Handle<Node> target;
  /// In screen pixels.
  Vec2 position{0};
};

/// Hands the drags on its node to callbacks.
class DragEventListener : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag({GetNode(), event.position}); }
  void OnDrag(const PointerEvent& event) override { onDrag({GetNode(), event.position}); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag({GetNode(), event.position}); }

  Delegate<void(const DragEventParm&)> onBeginDrag;
  Delegate<void(const DragEventParm&)> onDrag;
  Delegate<void(const DragEventParm&)> onEndDrag;
};

}  // namespace tindlewick
