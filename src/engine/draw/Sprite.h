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

}  // namespace tindlewick
