#include "scenes/popups/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "scenes/popups/ScenePopup.h"
#include "services/consent/ConsentPopup.h"

namespace tindlewick::BackKey {
namespace {

/// The consent popup lies above every popup of the scene and takes the press itself.
bool ConsentIsOpen() { return World::I().FindComponent<ConsentPopup>() != nullptr; }

}  // namespace

bool TakeForPopup(const ScenePopup& popup) {
  return popup.IsOpen() && ScenePopup::Frontmost() == &popup && !ConsentIsOpen() && Input::I().TakeBackPress();
}

bool TakeForScreen(const Button& menuButton) {
  return menuButton.interactable && !ScenePopup::Frontmost() && !ConsentIsOpen() && Input::I().TakeBackPress();
}

}  // namespace tindlewick::BackKey
