#pragma once

#include <span>

#include "engine/draw/DrawList.h"
#include "engine/draw/SheetPreparer.h"
#include "engine/draw/TextureCache.h"

namespace tindlewick {

/// Paints a draw list in memory, as a graphics card would. Screen captures and render targets use it, so they look
/// the same with or without a display; so does a window that has no graphics card behind it. A screen is painted in
/// strips of rows, which threads of their own take in turn, one for each core up to eight, and each pixel as one
/// thread painting the whole screen would paint it.
class Rasterizer final : public SheetHolder {
 public:
  static int DefaultBands();
  explicit Rasterizer(int mostBands = DefaultBands()) : mostBands_(mostBands) {}

  /// `canvas` lends its memory: the picture of the frame before will do.
  Picture Paint(const DrawList& list, Pixel ground, Picture canvas = {});
  /// Paints only `areas` again over `canvas`, which holds the picture of a list of the same size: the whole of it when
  /// the sizes differ. What a list's `ChangesFrom` the one painted before gives makes the picture that Paint would.
  void Repaint(const DrawList& list, Pixel ground, std::span<const Rect> areas, Picture& canvas);
  void DropUnusedTextures() { textures_.DropUnused(); }
  /// Keeps the copies of the list's textures from the next `DropUnusedTextures`, as a frame still on show needs them.
  void KeepInUse(const DrawList& list);

  bool Holds(const std::shared_ptr<const Texture>& texture, int level) override {
    return textures_.Holds(texture, level);
  }
  void Adopt(const std::shared_ptr<const Texture>& texture, int level, std::vector<Picture> sizes) override {
    textures_.Adopt(texture, level, std::move(sizes), [](Picture&& picture) { return std::move(picture); });
  }

 private:
  void PaintAreas(const DrawList& list, Pixel ground, std::span<const Rect> areas, Picture& canvas);

  int mostBands_;
  TextureCache<Picture> textures_;
};

}  // namespace tindlewick
