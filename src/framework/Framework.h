#pragma once

namespace tindlewick {

/// Lets templates use the framework's components.
void RegisterFrameworkComponents();

/// Reads the framework's settings and starts the message bus, so that no message waits for its first listener.
void StartFramework();

}  // namespace tindlewick
