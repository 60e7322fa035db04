#include "Headless.h"

#include <stdlib.h>

#include <cstdlib>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Settings.h"

namespace tindlewick::Fuzzing {

const std::filesystem::path& Scratch() {
  // Never destroyed, since the handler that removes the folder at the exit runs after the destructors of statics.
  static const std::filesystem::path* const folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tindlewick-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Scratch(), ignored);
    });
    return new std::filesystem::path(pattern);
  }();
  return *folder;
}

Engine& HeadlessEngine() {
  static const std::filesystem::path assets = TINDLEWICK_SOURCE_ASSETS;
  // Never destroyed: its quit would save and join at a time when libFuzzer has already reported.
  static Engine* const engine = new Engine({.assetFolder = assets, .dataFolder = Scratch(), .headless = true},
                                           Settings(assets / "settings.json"));
  return *engine;
}

std::string SourceAsset(std::string_view path) {
  std::ifstream file(std::filesystem::path(TINDLEWICK_SOURCE_ASSETS) / path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the asset " + std::string(path));
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void WriteQuickly(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tindlewick::Fuzzing
