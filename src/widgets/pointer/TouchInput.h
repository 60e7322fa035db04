#pragma once

#include <mutex>

#include "engine/input/Input.h"

namespace tindlewick {

struct TouchInputEvent {
  /// In screen pixels.
  Vec2 touchPosition{0};
  TouchPhase touchPhase = TouchPhase::Began;
};

/// Reports the first finger in every frame, wherever it is. Off the phone, the mouse plays its part.
class TouchInput : public Component {
 public:
  /// Any thread may add and remove handlers; they run on the main thread.
  class Handlers {
   public:
    using Handler = Delegate<void(const TouchInputEvent&)>;

    void Add(Handler handler);
    void Remove(const Handler& handler);
    void operator()(const TouchInputEvent& event) const;

   private:
    mutable std::mutex mutex_;
    Event<const TouchInputEvent&> event_;
  };

  static Handlers OnTouch;

 protected:
  void OnUpdate() override;

 private:
  void FollowMouse(const KeyState& button, Vec2 position);

  bool mouseIsDown = false;
  Vec2 lastMousePosition{0};
};

}  // namespace tindlewick
