#pragma once

#include <memory>

#include "engine/draw/Texture.h"

namespace tindlewick {

/// A named part of a texture; cheap to copy, and empty by default.
class Sprite {
 public:
  struct Data {
    /// The last piece of its resource path.
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// Its place in the texture, as fractions from the lower left.
    Rect uv{{0, 0}, {1, 1}};
    /// Its native size and its nine-slice border, in canvas units.
    Vec2 size{0};
    Edges border;
  };

  Sprite() = default;
  explicit Sprite(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}
  /// The whole texture, at one pixel a unit.
  static Sprite Whole(std::shared_ptr<const Texture> texture) {
    return Sprite({.name = texture->name, .texture = texture, .size = texture->Size()});
  }

  explicit operator bool() const { return data_ != nullptr; }
  const Data* operator->() const { return data_.get(); }
  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<const Data> data_;
};

/// How often the sprite's sheet is halved to draw it `pixelsPerUnit` screen pixels to a unit: while more than
/// `kMostTexelsPerPixel` of the sheet's pixels would fall on one of the screen's.
inline int DrawingLevel(const Sprite& sprite, float pixelsPerUnit) {
  constexpr float kMostTexelsPerPixel = 1.75f;
  const float texelsPerUnit = sprite->uv.Size().x * sprite->texture->Size().x / sprite->size.x;
  float texelsPerPixel = texelsPerUnit / pixelsPerUnit;
  int level = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && level < Texture::kSmallestLevel; ++level) texelsPerPixel /= 2;
  return level;
}

}  // namespace tindlewick
