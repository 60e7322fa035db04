#pragma once

namespace tindlewick {

/// Lets templates and scenes use the components of the scene-based game.
void RegisterScenesComponents();

}  // namespace tindlewick
