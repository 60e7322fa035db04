#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Texture.h"

namespace tindlewick {

/// Named properties for a shader. This renderer has no shaders: it carries them and draws as without.
struct Material {
  /// The one shared material of that name.
  static std::shared_ptr<Material> Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Material>> all;
    std::shared_ptr<Material>& material = all[std::string(name)];
    if (!material) material = std::make_shared<Material>(Material{std::string(name)});
    return material;
  }

  std::string name;
  std::map<std::string, float> floats;
  std::map<std::string, std::shared_ptr<const Texture>> textures;
};

}  // namespace tindlewick
