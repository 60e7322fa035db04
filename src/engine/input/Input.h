#pragma once

#include <utility>
#include <vector>

#include "engine/draw/SceneWalk.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"
#include "helpers/Delegate.h"

namespace tindlewick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int pointerId = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

/// A key or a finger as this frame sees it. One that went down and up within a frame counts as held for that frame.
struct KeyState {
  bool wentDown = false;
  bool wentUp = false;
  bool isDown = false;

  bool IsHeld() const { return isDown || wentDown; }
};

/// Sends the fingers' events to the handlers on the nodes, and tells those who ask what happened in this frame.
class Input {
 public:
  static Input& I();

  /// While it is set, no control reacts. The states below go on being kept.
  bool locked = false;

  /// While it is set, each press of the back key goes to it and is not seen in `BackKey`.
  Action backKeyCaptor;
  /// Whether the captor took a release of the back key in this frame: a press that quickly follows it is the second
  /// half of the same double press.
  bool BackReleaseCaptured() const { return backReleaseCaptured_; }

  /// Escape, on a desktop.
  const KeyState& BackKey() const { return back_; }
  /// Whether the back key went down in this frame and nobody has taken that press yet; the first to ask takes it.
  /// So one press acts once, however many screens listen for it.
  bool TakeBackPress() { return back_.wentDown && !std::exchange(backPressTaken_, true); }
  bool AnyKeyWentDown() const { return anyKeyWentDown_; }
  /// The mouse button or the first finger, and where it is or last was.
  const KeyState& Primary() const { return primary_; }
  Vec2 PrimaryPosition() const { return primaryPosition_; }
  /// The fingers that are down or lifted in this frame, oldest first.
  const std::vector<Touch>& Touches() const { return touches_; }

  /// The nodes that take a tap at that point, nearest first.
  std::vector<Node*> NodesAt(Vec2 point);
  Node* NodeAt(Vec2 point);

  // For the engine.

  void BeginFrame();
  void Apply(const InputEvent& event);
  /// Lifts every finger without a click.
  void CancelTouches();

 private:
  struct Finger {
    std::int64_t systemId = 0;
    PointerEvent event;
    Handle<Node> pressed;
    Handle<Node> hovered;
    Handle<Node> dragged;
    bool isDragging = false;
  };

  void TakeBackKey(bool isDown);
  void Press(const InputEvent& event);
  void Move(Finger& finger, Vec2 position);
  void Lift(Finger finger, TouchPhase phase);
  void Hover(Finger& finger, Node* hit);
  void Report(const PointerEvent& event, TouchPhase phase);
  Node* Target(Vec2 point) { return locked ? nullptr : NodeAt(point); }

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  KeyState back_;
  bool backPressTaken_ = false;
  bool backReleaseCaptured_ = false;
  KeyState primary_;
  Vec2 primaryPosition_{0};
  bool anyKeyWentDown_ = false;
  SceneWalk walk_;
};

}  // namespace tindlewick
