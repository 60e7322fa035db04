#pragma once

#include <optional>
#include <string>

namespace tindlewick {

class IGameAnalyticsSdk {
 public:
  virtual ~IGameAnalyticsSdk() = default;

  virtual void Initialize() = 0;
  /// Ends what Initialize began: the SDK sends nothing more, not even what it holds unsent, until it is initialised
  /// again.
  virtual void Stop() = 0;
  virtual void NewDesignEvent(const std::string& name, std::optional<float> value) = 0;
};

}  // namespace tindlewick
