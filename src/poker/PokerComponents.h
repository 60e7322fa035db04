#pragma once

namespace tindlewick {

/// Lets templates and scenes use the components of this library.
void RegisterPokerComponents();

}  // namespace tindlewick
