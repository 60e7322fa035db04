/*
 * Passes the first touch, or the mouse off the phone, to one static list of handlers in each
 * update. FollowMouse derives the touch phases from the button and the last position.
 */
#include "widgets/pointer/TouchInput.h"

#include "engine/Engine.h"

namespace tindlewick {

TouchInput::Handlers TouchInput::OnTouch;

void TouchInput::Handlers::Add(Handler handler) {
  const std::lock_guard lock(mutex_);
  event_.Add(std::move(handler));
}

void TouchInput::Handlers::Remove(const Handler& handler) {
  const std::lock_guard lock(mutex_);
  event_.Remove(handler);
}

void TouchInput::Handlers::operator()(const TouchInputEvent& event) const {
  std::unique_lock lock(mutex_);
  // Handlers run from a copy with the mutex released, so they may call Add or Remove themselves;
  // such a change counts from the next event.
  const Event<const TouchInputEvent&> present = event_;
  lock.unlock();
  present(event);
}

void TouchInput::OnUpdate() {
  const Input& input = Input::I();
  if (!Engine::I().IsMobile()) return FollowMouse(input.Primary(), input.PrimaryPosition());
  if (!input.Touches().empty()) OnTouch({input.Touches().front().position, input.Touches().front().phase});
}

void TouchInput::FollowMouse(const KeyState& button, Vec2 position) {
  const bool hasMoved = std::exchange(lastMousePosition, position) != position;
  // Comes before the press test, so a press reports Began alone in its frame, while a release
  // reports Moved or Stationary and then Ended.
  if (mouseIsDown) OnTouch({position, hasMoved ? TouchPhase::Moved : TouchPhase::Stationary});
  if (!mouseIsDown && button.wentDown) {
    mouseIsDown = true;
    OnTouch({position, TouchPhase::Began});
  } else if (mouseIsDown && !button.isDown) {
    mouseIsDown = false;
    OnTouch({position, TouchPhase::Ended});
  }
}

}  // namespace tindlewick
