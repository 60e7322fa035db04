#pragma once

#include <string_view>

namespace tindlewick {

/// Adds one to a stored count and gives the new count. A count that has reached the largest int stays there, so that
/// an edited or damaged settings file cannot make it wrap.
int CountUp(std::string_view key);

}  // namespace tindlewick
