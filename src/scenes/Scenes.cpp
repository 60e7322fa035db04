#include "scenes/Scenes.h"

#include <fmt/core.h>

#include <string>

#include "engine/Engine.h"
#include "framework/extensions/NumberExtention.h"

namespace tindlewick::Scenes {

void Load(std::string_view scene) { Engine::I().LoadScene(std::string(scene)); }

std::string Dollars(std::int64_t coins) {
  // Through unsigned arithmetic, so that the most negative balance has a magnitude too.
  const std::uint64_t magnitude = coins < 0 ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
  return fmt::format("{}${}.{:02}", coins < 0 ? "-" : "", NumberExtention::ToMoneyStr(magnitude / 100),
                     magnitude % 100);
}

}  // namespace tindlewick::Scenes
