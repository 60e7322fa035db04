#include "framework/managers/PlayerInputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace tindlewick {

void PlayerInputManager::StartCheckOpration(float outTime, Action callback) {
  oprationOutTimeCallBack = std::move(callback);
  oprationOutime = outTime;
  isCheckOprationOutTime = true;
  lastOprationTime = Time::Now();
}

void PlayerInputManager::OnUpdate() {
  if (isCheckOprationOutTime) CheckIdle();
  if (canUseEscapeBack) CheckBackKey();
}

void PlayerInputManager::CheckIdle() {
  if (!Input::I().Touches().empty() || Input::I().AnyKeyWentDown()) lastOprationTime = Time::Now();
  if (Time::Now() - lastOprationTime <= oprationOutime) return;
  isCheckOprationOutTime = false;
  oprationOutTimeCallBack();
}

// The wait ends before the listeners run, so one that throws is not called again in every frame. A release that the
// captor took, such as the one that closes a stand-in's placard, counts for the double press: so one quick double
// press that ends a video does not also reach the screen below.
void PlayerInputManager::CheckBackKey() {
  const Input& input = Input::I();
  const bool captured = input.BackReleaseCaptured();
  if (input.BackKey().wentUp || captured) {
    const bool twoInOneFrame = input.BackKey().wentUp && captured;
    if (twoInOneFrame || (lastPressEscape && Time::Now() - *lastPressEscape < doublePressInterval)) {
      lastPressEscape.reset();
      return onDoublePrss();
    }
    lastPressEscape = Time::Now();
    firstReleaseCaptured = captured;
  }
  if (lastPressEscape && Time::Now() - *lastPressEscape > doublePressInterval) {
    lastPressEscape.reset();
    if (!firstReleaseCaptured) onAnglePress();
  }
}

}  // namespace tindlewick
