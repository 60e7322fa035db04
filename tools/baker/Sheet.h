#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Element.h"
#include "Picture.h"

namespace tindlewick {

/// The sprites of one `<sheet>`, packed. Packing needs only their sizes, so the index is known without drawing.
class Sheet {
 public:
  /// `definitions` are the `<defs>` that every sprite may refer to.
  Sheet(const Element& source, const std::vector<Element>& definitions);

  /// This sheet's `<sheet>` element for a sprite index.
  std::string IndexEntry() const;
  /// Everything that the picture depends on.
  std::string Recipe() const;
  void WritePng(const std::filesystem::path& file) const;

 private:
  /// Lengths are in sheet pixels.
  struct Sprite {
    std::string path;
    Element svg;
    std::vector<int> border;
    std::vector<Pixel> ramp;
    int extension = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };

  Sprite ReadSprite(const Element& source, const std::vector<Element>& definitions) const;
  /// Places the sprites in rows no wider than `width`; returns the height they take.
  int Place(int width);
  void Pack(const Element& source);

  std::string file_;
  double scale_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Sprite> sprites_;
};

}  // namespace tindlewick
