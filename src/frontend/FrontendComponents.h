#pragma once

namespace tindlewick {

/// Lets templates use the panel front end's components.
void RegisterFrontendComponents();

}  // namespace tindlewick
