#include "Story.h"

#include <fmt/core.h>

#include "engine/draw/Picture.h"
#include "helpers/SafeFile.h"

namespace tindlewick {

Driver& Shoot::Start(DriverOptions options) {
  options.screenSize = screenSize_;
  return driver_.emplace(options);
}

void Shoot::Take(const std::string& name) {
  // Texts get glyphs of their own size once their scale has held for a frame.
  driver_->Step(2);
  const std::string file = fmt::format("{}-{}x{}.png", name, screenSize_.x, screenSize_.y);
  SafeFile::Write(folder_ / file, Engine::I().CaptureScreen().EncodePng());
}

std::vector<const Story*>& Story::All() {
  static std::vector<const Story*> all;
  return all;
}

}  // namespace tindlewick
