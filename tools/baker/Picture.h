#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tindlewick {

/// A colour with straight alpha.
struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Rows of pixels from the top down.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Copies `source` to (left, top) and repeats its outermost pixels for `extension` more all round.
  void Paste(const Picture& source, int left, int top, int extension);

  /// Turns greys, black to white, into the colours of `ramp`, dithered. Greys have finer steps than a dark
  /// gradient has, so this leaves no bands.
  void MapGreysTo(const std::vector<Pixel>& ramp);

  /// Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe.
  void BleedColours();

  void WritePng(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace tindlewick
