#pragma once

namespace tindlewick {
/// Lets templates use the services' components.
void RegisterServicesComponents();

}  // namespace tindlewick
