/*
 * Polls the primary pointer: a press notes its position and whether a swipe may start there, and
 * the release measures the way along one axis.
 */
#include "widgets/pointer/GustureCapture.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace tindlewick {

void GustureCapture::OnUpdate() {
  // Presses in this pause go unseen too, so their release ends no swipe.
  if (Time::Now() - _lastOpationTime < oprationRate) return;
  Input& input = Input::I();
  if (input.Primary().wentDown) {
    _preeDowPos = input.PrimaryPosition();
    const Node* const pressed = input.locked ? nullptr : input.NodeAt(_preeDowPos);
    _isWaitPreeUp = pressed && pressed->GetInParent<GustureCapture>();
  }
  if (!input.Primary().wentUp || !std::exchange(_isWaitPreeUp, false)) return;

  const int axis = static_cast<int>(dir);
  const float delta = (input.PrimaryPosition() - _preeDowPos)[axis];
  // At 0.05, a screen 1334 pixels wide needs more than 66.7 pixels.
  if (std::abs(delta) <= Engine::I().ScreenSize()[axis] * missRate) return;
  _lastOpationTime = Time::Now();
  onGustureEnd(delta);
}

}  // namespace tindlewick
