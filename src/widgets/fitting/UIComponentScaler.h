#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// Templates may carry it; it does nothing.
class UIComponentScaler : public Component {};

}  // namespace tindlewick
