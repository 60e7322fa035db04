#pragma once

#include <map>
#include <string>

namespace tindlewick {

class PlatformStringConfiguration;

/// Hands out the current platform's form of a text, such as the address of the store page.
class PlatformStringManager {
 public:
  static PlatformStringManager& instance();

  /// Throws std::invalid_argument when two records have the same id.
  void Init(const PlatformStringConfiguration& configuration);
  /// Throws std::invalid_argument for an id that the configuration lacks.
  const std::string& GetString(const std::string& stringID) const;

 private:
  std::map<std::string, std::string> platformStrings;
};

}  // namespace tindlewick
