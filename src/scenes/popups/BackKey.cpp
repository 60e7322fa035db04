#include "scenes/popups/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "scenes/popups/ScenePopup.h"

namespace tindlewick::BackKey {

bool TakeForPopup(const ScenePopup& popup) {
  return popup.IsOpen() && ScenePopup::Frontmost() == &popup && Input::I().TakeBackPress();
}

bool TakeForScreen(const Button& menuButton) {
  return menuButton.interactable && !ScenePopup::Frontmost() && Input::I().TakeBackPress();
}

}  // namespace tindlewick::BackKey
