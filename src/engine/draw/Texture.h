#pragma once

#include <functional>
#include <memory>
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
  /// A sheet of the assets.
  Texture(std::string textureName, Vec2 size, std::function<Picture()> decode)
      : name(std::move(textureName)), size_(size), decode_(std::move(decode)), isPackaged_(true) {}

  /// Pixels made anew from other textures on each call to Pixels, such as a picture cut by a mask. `fromPackaged`
  /// says that all of those are packaged, which makes this one packaged too.
  static std::shared_ptr<Texture> Derived(std::string textureName, Vec2 size, std::function<Picture()> make,
                                          bool fromPackaged) {
    auto texture = std::make_shared<Texture>(std::move(textureName), size, std::move(make));
    texture->isPackaged_ = fromPackaged;
    return texture;
  }

  Vec2 Size() const { return size_; }
  Picture Pixels() const { return decode_ ? decode_() : held_; }
  /// A sheet of the assets, or made from such sheets alone, anew on each call to Pixels: any thread may call that,
  /// where the pixels of any other texture may be changed on the main thread meanwhile.
  bool IsPackaged() const { return isPackaged_; }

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
  bool isPackaged_ = false;
  int version_ = 0;
};

}  // namespace tindlewick
