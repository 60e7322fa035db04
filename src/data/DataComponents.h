#pragma once

namespace tindlewick {

void RegisterDataComponents();

}  // namespace tindlewick
