#pragma once

#include <string>
#include <vector>

#include "helpers/Delegate.h"

/// Whether the player's progress reaches the disk. Each store says so after each of its writes, and the screens tell
/// the player when that changes. Main thread only.
namespace tindlewick::SaveHealth {

/// `store` is any address that tells the stores apart; `what`, for a failure, names what is not saved: the file, or
/// the failure that names it.
void Report(const void* store, bool saved, std::string what = {});
/// A store that goes away fails no longer. Nobody is told.
void Forget(const void* store);

/// Some store's last write failed.
bool IsFailing();
/// What the failing stores said of themselves, oldest failure first.
std::vector<std::string> WhatIsNotSaved();

/// Raised with true when a first store fails, and with false once every failing one has written again.
Event<bool>& OnChange();

}  // namespace tindlewick::SaveHealth
