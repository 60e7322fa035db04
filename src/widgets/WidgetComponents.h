#pragma once

namespace tindlewick {

/// Lets templates use the widgets.
void RegisterWidgetComponents();

}  // namespace tindlewick
