#pragma once

/// Whether an outside SDK may be told what identifies the player: the events of its play, its install and its
/// advertising id. The consent popup promises that nothing of the sort leaves before the player agrees, so every one
/// that sends such a thing asks here first. Main thread only.
namespace tindlewick::TrackingConsent {

/// Only the player's yes, or a look-up that placed the player outside the European Union, gives it. A question not yet
/// answered, a failed look-up and a refusal keep everything back.
bool IsGiven();

}  // namespace tindlewick::TrackingConsent
