#pragma once

namespace tindlewick {

/// Lets templates use the components of the slot machines, which no screen of the game reaches yet.
void RegisterSlotsComponents();

}  // namespace tindlewick
