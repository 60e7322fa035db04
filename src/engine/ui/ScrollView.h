#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "engine/templates/BoundEvent.h"

namespace tindlewick {

/// Lets drags and the wheel move a child that is larger than the node, with inertia and an elastic edge. A RectMask on
/// the same node hides what sticks out.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  /// A direct child.
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  /// Tells the content's anchored position whenever it has changed, once a frame.
  BoundEvent<Vec2> onValueChanged;
  /// Units a second.
  Vec2 velocity{0};

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { isDragging_ = false; }
  /// Moves the content in a frame in which no finger holds it.
  virtual void Glide(float seconds);

  /// The share of the remaining way that a smooth return covers in that time.
  static float ReturnShare(float seconds);

 private:
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// The move that would bring the content's edges back to the node's.
  Vec2 WayBack() const;

  bool isDragging_ = false;
  Vec2 grip_{0};
  Vec2 lastPosition_{0};

  TEMPLATE_FIELDS(ScrollView, Component, content, horizontal, vertical, onValueChanged)
};

}  // namespace tindlewick
