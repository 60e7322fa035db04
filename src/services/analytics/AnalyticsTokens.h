#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The attribution service knows an event by a token, not by its name. The tokens are settings, which the analytics
/// handler puts here at start-up. Main thread only.
namespace tindlewick::AnalyticsTokens {

/// Followed by a machine's name, as in "HANDS_PLAYED_JACKS_OR_BETTER", these name the event of one deal.
inline constexpr std::string_view kHandsPlayed = "HANDS_PLAYED_";
inline constexpr std::string_view kMultiHandsPlayed = "MULTI_HANDS_PLAYED_";

/// Tokens by event name.
using Table = std::map<std::string, std::string, std::less<>>;

/// Replaces the whole table.
void Set(Table tokens);

/// An event without a token goes by its name, so that a missing setting never yields the empty id that tracking
/// refuses.
std::string Get(std::string_view eventName);

}  // namespace tindlewick::AnalyticsTokens
