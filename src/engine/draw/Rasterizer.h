#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/TextureCache.h"

namespace tindlewick {

/// Paints a draw list in memory, as a graphics card would. Screen captures and render targets use it, so they look
/// the same with or without a display; so does a window that has no graphics card behind it.
class Rasterizer {
 public:
  /// `canvas` lends its memory: the picture of the frame before will do.
  Picture Paint(const DrawList& list, Pixel ground, Picture canvas = {});
  void DropUnusedTextures() { textures_.DropUnused(); }

 private:
  TextureCache<Picture> textures_;
};

}  // namespace tindlewick
