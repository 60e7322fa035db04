#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The attribution service knows an event by a token, not by its name. The tokens are settings, which the analytics
/// handler puts here at start-up. Main thread only.
namespace tindlewick::AnalyticsTokens {

/// Tokens by event name.
using Table = std::map<std::string, std::string, std::less<>>;

/// Replaces the whole table, and has the paytables made from now on take their deal tokens from it.
void Set(Table tokens);

/// An event without a token goes by its name, so that a missing setting never yields the empty id that tracking
/// refuses.
std::string Get(std::string_view eventName);

}  // namespace tindlewick::AnalyticsTokens
