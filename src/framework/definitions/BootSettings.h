#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "helpers/Describe.h"

/// The shipped settings under "boot", which choose how the game starts.
namespace tindlewick::BootSettings {

inline bool Switch(const std::string& name) { return Engine::I().GetSettings().Bool("boot." + name); }

/// Throws when the setting names no enumerator of `Enum`.
template <class Enum>
Enum Choice(const std::string& name) {
  const std::string text = Engine::I().GetSettings().Text("boot." + name);
  if (const std::optional<Enum> value = EnumFromName<Enum>(text)) return *value;
  throw std::runtime_error("the setting boot." + name + " cannot be \"" + text + "\"");
}

}  // namespace tindlewick::BootSettings
