#pragma once

namespace tindlewick {
/// Lets templates use the stand-ins' components.
void RegisterDeviceComponents();

/// Fills every socket of Sdks with its stand-in, so that the desktop plays the phone's part. Throws
/// std::runtime_error for a faulty setting under "standIns".
void PlugInStandIns();

}  // namespace tindlewick
