/*
 * Opens and closes a popup by switching its node, so whether it is open is read from the hierarchy
 * and not kept in a flag.
 */
#include "scenes/popups/ScenePopup.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/popups/BackKey.h"

namespace tindlewick {

void ScenePopup::Show(Action updateCash_) {
  // Stored before the node goes active, so it is in place for whatever activation runs.
  updateCash = std::move(updateCash_);
  GetNode()->SetActive(true);
}

// The text is ignored here; a popup that needs it overrides this.
void ScenePopup::ShowFor(const std::string&, Action updateCash_) { Show(std::move(updateCash_)); }

void ScenePopup::Hide() { GetNode()->SetActive(false); }

bool ScenePopup::IsOpen() const { return GetNode()->IsActiveInHierarchy(); }

ScenePopup* ScenePopup::Frontmost() {
  const std::vector<ScenePopup*> open = World::I().FindComponents<ScenePopup>();
  // The last popup found counts as the frontmost, so this depends on the order in which World
  // lists them.
  return open.empty() ? nullptr : open.back();
}

bool ScenePopup::TakeBackPress() const { return BackKey::TakeForPopup(*this); }

}  // namespace tindlewick
