/*
 * Turns raw input events into calls on the handlers of the scene's nodes, and into a picture of
 * keys and touches that can be polled. `Apply` looks up the finger an event belongs to and passes
 * it to `Press`, `Move` or `Lift`; these note the change through `Report` first, then hit-test
 * with `Target` and send. `BeginFrame` has to run before a frame's events are applied, since it
 * wipes what the last frame's events left.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace tindlewick {
namespace {

/// A press becomes a drag once it has moved by this share of the screen's height.
constexpr float kDragThreshold = 0.016f;

template <class Handler>
std::vector<Component*> LiveHandlers(const Node* node) {
  std::vector<Component*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (component->IsLive() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && LiveHandlers<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler, class Parameter, class Argument>
void Send(const Node* node, void (Handler::*hook)(Parameter), const Argument& argument) {
  for (Component* component : LiveHandlers<Handler>(node)) {
    // The list was taken before the first call, so liveness is asked again: an earlier handler may
    // have ended a later one.
    if (component->IsLive()) Guarded([&] { (dynamic_cast<Handler*>(component)->*hook)(argument); });
  }
}

void SetDown(KeyState& key, bool isDown) {
  // Only a change leaves a mark, so a repeated key-down is ignored. Down and up within one frame
  // leave both marks set and `isDown` false.
  if (std::exchange(key.isDown, isDown) != isDown) (isDown ? key.wentDown : key.wentUp) = true;
}

}  // namespace

std::vector<Node*> Input::NodesAt(Vec2 point) {
  return walk_.NodesAt(*World::I().Stage(), Engine::I().ScreenSize(), point);
}

Node* Input::NodeAt(Vec2 point) {
  const std::vector<Node*> nodes = NodesAt(point);
  return nodes.empty() ? nullptr : nodes.front();
}

void Input::BeginFrame() {
  back_ = {.isDown = back_.isDown};
  backPressTaken_ = false;
  backReleaseCaptured_ = false;
  primary_ = {.isDown = primary_.isDown};
  anyKeyWentDown_ = false;
  touches_.clear();
  // A resting finger sends no events, so it is listed here; a lifted one has left `fingers_` and
  // so drops out of `touches_`.
  for (const Finger& finger : fingers_) Report(finger.event, TouchPhase::Stationary);
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  anyKeyWentDown_ |= event.kind == FingerDown || event.kind == BackDown || event.kind == OtherKeyDown;
  if (event.kind == BackDown || event.kind == BackUp) TakeBackKey(event.kind == BackDown);
  if (event.kind == Wheel)
    Send(NearestWith<WheelHandler>(Target(event.position)), &WheelHandler::OnWheel, event.notches);

  const auto finger = std::ranges::find(fingers_, event.finger, &Finger::systemId);
  if (finger == fingers_.end()) {
    if (event.kind == FingerDown) Press(event);
    return;
  }
  // A lift may carry a new position, so it counts as a move first: it can still begin a drag or
  // change the node under the finger.
  if (event.kind == FingerMove || event.kind == FingerUp) Move(*finger, event.position);
  if (event.kind != FingerUp) return;
  // Out of the list before its handlers run.
  Finger lifted = std::move(*finger);
  fingers_.erase(finger);
  Lift(std::move(lifted), TouchPhase::Ended);
}

void Input::TakeBackKey(bool isDown) {
  // If the key went down before the captor was set, its release still goes to `back_`, which would
  // otherwise stay held. With a captor, the press is swallowed and the release runs it.
  if (!backKeyCaptor || back_.isDown) return SetDown(back_, isDown);
  if (isDown) return;
  backReleaseCaptured_ = true;
  Guarded(backKeyCaptor);
}

void Input::CancelTouches() {
  for (const Finger& finger : std::exchange(fingers_, {})) Lift(finger, TouchPhase::Canceled);
}

void Input::Press(const InputEvent& event) {
  // Takes the lowest free number: with 0 and 1 down, lifting 0 makes the next finger 0, and so
  // primary, again.
  int id = 0;
  while (std::ranges::any_of(fingers_, [id](const Finger& other) { return other.event.pointerId == id; })) ++id;
  Finger& finger = fingers_.emplace_back(Finger{event.finger, {id, event.position, Vec2(0), event.position}});
  Report(finger.event, TouchPhase::Began);

  Node* const hit = Target(event.position);
  finger.pressed = NearestWith<PressHandler>(hit);
  finger.dragged = NearestWith<DragHandler>(hit);
  Hover(finger, hit);
  Send(finger.pressed.Get(), &PressHandler::OnPointerDown, finger.event);
}

void Input::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  Report(event, TouchPhase::Moved);
  Hover(finger, Target(position));
  if (locked || !finger.dragged) return;

  if (!finger.isDragging) {
    // Measured from where the press began, not summed along the path. On a screen 1080 high the
    // limit is 17.28, so 17 is still a press and 18 a drag.
    if (Length(position - event.pressPosition) < kDragThreshold * Engine::I().ScreenSize().y) return;
    finger.isDragging = true;
    if (finger.pressed.Get() != finger.dragged.Get()) {
      Send(std::exchange(finger.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
    }
    Send(finger.dragged.Get(), &DragHandler::OnBeginDrag, event);
  }
  Send(finger.dragged.Get(), &DragHandler::OnDrag, event);
}

void Input::Lift(Finger finger, TouchPhase phase) {
  const PointerEvent& event = finger.event;
  Report(event, phase);
  // Decided before OnPointerUp, whose handler may change what lies under the finger. Two nulls
  // also compare equal, but `Send` does nothing for a null node.
  const bool isClick =
      phase == TouchPhase::Ended && NearestWith<PressHandler>(Target(event.position)) == finger.pressed;
  Send(finger.pressed.Get(), &PressHandler::OnPointerUp, event);
  if (isClick) Send(finger.pressed.Get(), &PressHandler::OnPointerClick, event);
  if (finger.isDragging) Send(finger.dragged.Get(), &DragHandler::OnEndDrag, event);
  Hover(finger, nullptr);
}

void Input::Hover(Finger& finger, Node* hit) {
  Node* const hovered = NearestWith<HoverHandler>(hit);
  if (hovered == finger.hovered) return;
  Send(std::exchange(finger.hovered, hovered).Get(), &HoverHandler::OnPointerExit, finger.event);
  Send(finger.hovered.Get(), &HoverHandler::OnPointerEnter, finger.event);
}

void Input::Report(const PointerEvent& event, TouchPhase phase) {
  if (event.IsPrimary()) {
    primaryPosition_ = event.position;
    SetDown(primary_, phase != TouchPhase::Ended && phase != TouchPhase::Canceled);
  }
  const auto known = std::ranges::find(touches_, event.pointerId, &Touch::pointerId);
  if (known == touches_.end()) return touches_.push_back({event.pointerId, event.position, phase});
  known->position = event.position;
  // A finger that lands and moves in one frame still shows as Began; a lift does replace it.
  if (known->phase != TouchPhase::Began || phase != TouchPhase::Moved) known->phase = phase;
}

}  // namespace tindlewick
