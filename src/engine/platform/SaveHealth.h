#pragma once

#include "helpers/Delegate.h"

/// Whether the player's progress reaches the disk. Each store says so after each of its writes, and the screens tell
/// the player when that changes. Main thread only.
namespace tindlewick::SaveHealth {

/// `store` is any address that tells the stores apart.
void Report(const void* store, bool saved);
/// A store that goes away fails no longer. Nobody is told.
void Forget(const void* store);

/// Some store's last write failed.
bool IsFailing();

/// Raised with true when a first store fails, and with false once every failing one has written again.
Event<bool>& OnChange();

}  // namespace tindlewick::SaveHealth
