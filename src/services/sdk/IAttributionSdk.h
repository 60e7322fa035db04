#pragma once

#include <string>
#include <utility>
#include <vector>

#include "helpers/Delegate.h"

namespace tindlewick {

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Info, Error };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  LogLevel logLevel = LogLevel::Error;
  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
  /// Takes the SDK's own log lines.
  Delegate<void(const std::string&)> log;
};

struct AttributionEvent {
  bool operator==(const AttributionEvent&) const = default;

  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// The analytics service that ties installs and events to campaigns. Events may come before `Start`.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace tindlewick
