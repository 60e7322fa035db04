#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rulebook/paytables/Paytable.h"

/// The game's forty machines, each known by its class name.
namespace tindlewick::Paytables {

/// The machine that a table plays when none was chosen.
inline constexpr std::string_view kDefault = "PTJacksOrBetter";

/// Followed by a machine's name, as in "HANDS_PLAYED_JACKS_OR_BETTER", these name the analytics event of one deal.
inline constexpr std::string_view kHandsPlayed = "HANDS_PLAYED_";
inline constexpr std::string_view kMultiHandsPlayed = "MULTI_HANDS_PLAYED_";

/// The token that the game's analytics knows an event by. The rules know no analytics, so the game sets this at
/// start-up; until then, or when set to null, an event goes by its name.
using DealTokenOf = std::string (*)(std::string_view eventName);
void SetDealTokens(DealTokenOf tokenOf);

/// In the order of the registry, which is not that of the level map.
std::vector<std::string_view> ClassNames();

/// A new paytable with all five columns filled and the deal tokens of this moment. It never changes, so any thread may
/// read it. Throws std::invalid_argument for an unknown name.
std::shared_ptr<const Paytable> Create(std::string_view className);

}  // namespace tindlewick::Paytables
