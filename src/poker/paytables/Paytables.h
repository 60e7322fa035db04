#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "poker/paytables/Paytable.h"

/// The game's forty machines, each known by its class name.
namespace tindlewick::Paytables {

/// The machine that a table plays when none was chosen.
inline constexpr std::string_view kDefault = "PTJacksOrBetter";

/// In the order of the registry, which is not that of the level map.
std::vector<std::string_view> ClassNames();

/// A new paytable with all five columns filled and the deal tokens of this moment. It never changes, so any thread may
/// read it. Throws std::invalid_argument for an unknown name.
std::shared_ptr<const Paytable> Create(std::string_view className);

}  // namespace tindlewick::Paytables
