#pragma once

#include <functional>
#include <glm/common.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    edits_.clear();
    editsFrom_ = version_;
    return held_;
  }
  /// The same, where only `area` changes, in pixels from the upper left: a drawer's copy then takes that part alone.
  Picture& Edit(const Rect& area) {
    ++version_;
    if (edits_.size() == kKnownEdits) {
      edits_.erase(edits_.begin());
      ++editsFrom_;
    }
    edits_.push_back(area);
    return held_;
  }
  int Version() const { return version_; }
  /// Where a texture made from a picture has changed since that version, or none when that is not known.
  std::optional<Rect> ChangedSince(int version) const {
    if (decode_ || version < editsFrom_ || version >= version_) return std::nullopt;
    Rect changed = edits_[version - editsFrom_];
    for (int later = version + 1; later < version_; ++later) {
      const Rect& area = edits_[later - editsFrom_];
      changed = {glm::min(changed.min, area.min), glm::max(changed.max, area.max)};
    }
    return changed;
  }
  /// The pixels of a texture made from a picture, none for a sheet.
  const Picture* Held() const { return decode_ ? nullptr : &held_; }

  const std::string name;

 private:
  Vec2 size_;
  Picture held_;
  std::function<Picture()> decode_;
  bool isPackaged_ = false;
  int version_ = 0;
  /// How far an older version can be brought up to date: `edits_[i]` made version `editsFrom_ + i + 1`.
  static constexpr std::size_t kKnownEdits = 256;
  std::vector<Rect> edits_;
  int editsFrom_ = 0;
};

}  // namespace tindlewick
