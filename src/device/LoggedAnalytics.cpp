#include "device/LoggedAnalytics.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"

namespace tindlewick {

void LoggedAnalytics::Start(const AttributionConfig& config) { config.log("analytics stand-in: attribution started"); }

void LoggedAnalytics::TrackEvent(const AttributionEvent& event) {
  std::string line = "analytics stand-in: event " + event.token;
  for (const auto& [name, value] : event.callbackParameters) line += fmt::format(" {}={}", name, value);
  Log::Info(line);
}

void LoggedAnalytics::Initialize() { Log::Info("analytics stand-in: game analytics started"); }

void LoggedAnalytics::Stop() { Log::Info("analytics stand-in: game analytics stopped"); }

void LoggedAnalytics::NewDesignEvent(const std::string& name, std::optional<float> value) {
  Log::Info("analytics stand-in: design event " + name + (value ? fmt::format(" {}", *value) : ""));
}

}  // namespace tindlewick
