#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace tindlewick {

/// Eight bits a channel, the colour not multiplied by the opacity.
struct Pixel {
  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

/// Pixels in memory, top row first.
struct Picture {
  static Picture Filled(int width, int height, Pixel pixel = {});
  /// Reads a PNG or JPEG file's bytes; none when they are anything else, damaged or absurdly large.
  static std::optional<Picture> Decode(std::string_view bytes);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;
  /// Half as wide and high, each pixel the mean of four.
  Picture Halved() const;
  /// The part of the given rectangle that lies within the picture.
  Picture Cropped(int left, int top, int cropWidth, int cropHeight) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace tindlewick
