#pragma once

#include "engine/scene/World.h"

namespace tindlewick {

/// The popup that a field names, else the first of its kind in the scene, hidden or not; null when there is none.
/// Popups of separate templates find each other so, as a template may only name nodes of its own.
template <class Popup>
Popup* InScene(Handle<Popup>& field) {
  if (!field) {
    const auto all = World::I().FindComponents<Popup>(true);
    if (!all.empty()) field = all.front();
  }
  return field;
}

}  // namespace tindlewick
