#pragma once

#include <functional>
#include <string>

#include "engine/draw/Picture.h"
#include "engine/math/Geometry.h"

namespace tindlewick {

/// A picture that can be drawn. Whoever draws it keeps its own copy of the pixels, so a packaged sheet is decoded
/// only when it is first seen and is not held twice.
class Texture {
 public:
  /// How often a sheet may be halved for drawing at a small size.
  static constexpr int kSmallestLevel = 3;

  explicit Texture(Picture picture, std::string textureName = {})
      : name(std::move(textureName)), size_(picture.width, picture.height), held_(std::move(picture)) {}
  Texture(std::string textureName, Vec2 size, std::function<Picture()> decode)
      : name(std::move(textureName)), size_(size), decode_(std::move(decode)) {}

  Vec2 Size() const { return size_; }
  Picture Pixels() const { return decode_ ? decode_() : held_; }
  /// A sheet of the assets, decoded anew on each call to Pixels: any thread may call that, where the pixels of any
  /// other texture may be changed on the main thread meanwhile.
  bool IsPackaged() const { return static_cast<bool>(decode_); }

  /// The pixels of a texture made from a picture, to be changed at the same size.
  Picture& Edit() {
    ++version_;
    return held_;
  }
  int Version() const { return version_; }

  const std::string name;

 private:
  Vec2 size_;
  Picture held_;
  std::function<Picture()> decode_;
  int version_ = 0;
};

}  // namespace tindlewick
