#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/math/Color.h"

namespace tindlewick {

/// What the renderer draws for a material. It has no shader language: each of these drawings is built in
/// (engine/draw/Shaders.h) and reads the named properties beside it, which take their defaults when missing.
enum class Shader {
  /// As without a material.
  Plain,
  /// The sprite is a sheet of "_HriCount" columns by "_VerCount" rows, read from the top left; its first
  /// "_AllCount" frames (all of them when 0) are shown in turn, "_Speed" frames a second (1).
  SpriteSheet,
  /// The light "_SourceNewTex_1" lies over the image, as opaque as the image and "_Add_Fade_1" (1) allow, and
  /// moves across it by ("AnimatedMouvementUV_X_1", "AnimatedMouvementUV_Y_1") images a second, times
  /// "AnimatedMouvementUV_Speed_1" (1); what leaves one side comes back at the other.
  LightSweep,
  /// A line "_LineWidth" units (2) times "_ScaleRate" (1) wide runs along the inside of the image's rectangle, in
  /// the colour "_LineColor" (gold).
  BoxLine,
  /// The picture is kept only where the texture "Mask", stretched over it, is opaque.
  Mask,
};

/// A drawing and its named properties. Materials are shared by name; a copy is a material of its own.
struct Material {
  /// The one shared material of that name.
  static std::shared_ptr<Material> Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Material>> all;
    std::shared_ptr<Material>& material = all[std::string(name)];
    if (!material) material = std::make_shared<Material>(Material{std::string(name)});
    return material;
  }

  float Float(const std::string& key, float fallback) const {
    const auto found = floats.find(key);
    return found == floats.end() ? fallback : found->second;
  }
  Sprite Texture(const std::string& key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? Sprite() : found->second;
  }
  Color ColorOf(const std::string& key, const Color& fallback) const {
    const auto found = colors.find(key);
    return found == colors.end() ? fallback : found->second;
  }

  std::string name;
  Shader shader = Shader::Plain;
  std::map<std::string, float> floats;
  std::map<std::string, Sprite> textures;
  std::map<std::string, Color> colors;
};

}  // namespace tindlewick
