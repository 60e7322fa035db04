#pragma once

#include <cstdint>

#include "engine/ui/Text.h"

namespace tindlewick::UICommonFunction {

/// Counts the label from one whole number to another, as a routine of the label. An inactive label shows `end` at
/// once, without the callback; a null one does nothing.
RoutineId LerpNumberText(Text* label, std::int64_t start, std::int64_t end, float time,
                         Delegate<std::string(std::int64_t)> format = {}, Action callback = {});

}  // namespace tindlewick::UICommonFunction
