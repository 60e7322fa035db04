#pragma once

#include "helpers/Delegate.h"

namespace tindlewick {

/// Runs `tell` once every write of the player's files handed to the writer so far, the account file's and the stored
/// settings', has landed or failed: what tells the player of a grant (a receipt, a new balance) waits for it, as a
/// round's reveal does, so that a game killed in between has shown nothing that is not on disk. Tells asked in one
/// frame run in the order asked. Nothing runs after a quit has begun, which saves what is pending itself. Main
/// thread only.
void WhenStored(Action tell);

/// Some write of the player's files has not ended yet. It changes only where the frame takes the writer's answers.
bool IsStoring();

}  // namespace tindlewick
