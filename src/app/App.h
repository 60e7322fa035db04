#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace tindlewick {

struct AppOptions {
  /// The asset and data folders may be left empty for their defaults.
  EngineOptions engine;
  /// Laid over the shipped settings, the file first; both optional.
  std::filesystem::path settingsFile;
  std::string settingsText;
};

/// The engine with every layer of the game plugged in, ready for its first scene. Its end is an orderly quit.
class App {
 public:
  /// The first scenes of the two front ends.
  static constexpr const char* kPanelsScene = "main";
  static constexpr const char* kScenesScene = "start";

  /// Throws an error of one line when it cannot start.
  explicit App(const AppOptions& options);

  Engine engine;
};

}  // namespace tindlewick
