/*
 * Turns each analytics call into one line of text and keeps no state, so the calls may come in any
 * order.
 */
#include "device/LoggedAnalytics.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"

namespace tindlewick {

// Goes through the config's own log function, not Log::Debug like the others.
void LoggedAnalytics::Start(const AttributionConfig& config) { config.log("analytics stand-in: attribution started"); }

void LoggedAnalytics::TrackEvent(const AttributionEvent& event) {
  std::string line = "analytics stand-in: event " + event.token;
  for (const auto& [name, value] : event.callbackParameters) line += fmt::format(" {}={}", name, value);
  Log::Debug(line);
}

void LoggedAnalytics::Initialize() { Log::Debug("analytics stand-in: game analytics started"); }

void LoggedAnalytics::Stop() { Log::Debug("analytics stand-in: game analytics stopped"); }

void LoggedAnalytics::NewDesignEvent(const std::string& name, std::optional<float> value) {
  // Only a missing value is left out; a value of 0 is still written.
  Log::Debug("analytics stand-in: design event " + name + (value ? fmt::format(" {}", *value) : ""));
}

}  // namespace tindlewick
