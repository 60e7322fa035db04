#include "scenes/popups/ClosingPopup.h"

#include "engine/input/Input.h"
#include "scenes/SceneSound.h"

namespace tindlewick {

void ClosingPopup::CloseButtonPressed() {
  SceneSound::Button();
  Hide();
}

void ClosingPopup::OnLateUpdate() {
  if (IsOpen() && Input::I().BackKey().IsHeld()) CloseButtonPressed();
}

}  // namespace tindlewick
