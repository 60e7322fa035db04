/*
 * Sends the back key through the virtual CloseButtonPressed, so a popup that overrides it handles
 * both ways of closing.
 */
#include "scenes/popups/ClosingPopup.h"

#include "scenes/SceneSound.h"

namespace tindlewick {

void ClosingPopup::CloseButtonPressed() {
  SceneSound::Button();
  Hide();
}

void ClosingPopup::OnLateUpdate() {
  if (TakeBackPress()) CloseButtonPressed();
}

}  // namespace tindlewick
