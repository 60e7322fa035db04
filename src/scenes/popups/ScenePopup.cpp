#include "scenes/popups/ScenePopup.h"

#include "engine/scene/Node.h"

namespace tindlewick {

void ScenePopup::Show(Action updateCash_) {
  updateCash = std::move(updateCash_);
  GetNode()->SetActive(true);
}

void ScenePopup::ShowFor(const std::string&, Action updateCash_) { Show(std::move(updateCash_)); }

void ScenePopup::Hide() { GetNode()->SetActive(false); }

bool ScenePopup::IsOpen() const { return GetNode()->IsActiveInHierarchy(); }

}  // namespace tindlewick
