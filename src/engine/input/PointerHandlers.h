#pragma once

#include "engine/math/Geometry.h"

namespace tindlewick {

/// One finger; the mouse is a finger too. Positions are screen pixels.
struct PointerEvent {
  /// 0 for the mouse and for the first finger down.
  int pointerId = 0;
  Vec2 position{0};
  /// Since the event before.
  Vec2 delta{0};
  Vec2 pressPosition{0};

  bool IsPrimary() const { return pointerId == 0; }
};

/// A component that derives from one of the handlers below makes its node's rectangle take taps. Each kind of event
/// goes to the nearest node, from the one that was hit upwards, that has a live handler of that kind.
class PointerHandler {
 protected:
  virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the finger lifts, or when the press turns into the drag of another node.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the finger lifts over the node that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// A finger comes onto the node or leaves it. A mouse that is not pressed does neither.
class HoverHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public virtual PointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler : public virtual PointerHandler {
 public:
  /// In notches; positive y is away from the player.
  virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace tindlewick
