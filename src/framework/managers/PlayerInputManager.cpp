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

// The wait ends before the listeners run, so one that throws is not called again in every frame.
void PlayerInputManager::CheckBackKey() {
  if (Input::I().BackKey().wentUp) {
    if (lastPressEscape && Time::Now() - *lastPressEscape < doublePressInterval) {
      lastPressEscape.reset();
      return onDoublePrss();
    }
    lastPressEscape = Time::Now();
  }
  if (lastPressEscape && Time::Now() - *lastPressEscape > doublePressInterval) {
    lastPressEscape.reset();
    onAnglePress();
  }
}

}  // namespace tindlewick
