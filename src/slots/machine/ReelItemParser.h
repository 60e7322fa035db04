#pragma once

#include <functional>
#include <string>

#include "slots/engine/ReelItem.h"

namespace tindlewick::ReelItemParser {

using MakeCustom = std::function<std::shared_ptr<const ReelItem>(const std::string& typeId)>;

/// "Wild3|Wild1|Group2": a symbol by name or number, then optional masks by name or number (a number or None sets
/// both). A first part that names no symbol goes to `custom`, or gives null without one. Empty gives the symbol None.
std::shared_ptr<const ReelItem> Parse(const std::string& typeId, const MakeCustom& custom);

/// A whole decimal number, or throws.
int ParseWhole(const std::string& text);

}  // namespace tindlewick::ReelItemParser
