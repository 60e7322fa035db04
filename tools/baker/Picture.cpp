/*
 * Does the pixel work on one buffer of rows: pasting, recolouring, filling in hidden colours and
 * saving. Coordinates are not checked, so a caller of Paste must leave room for the extension too.
 * BleedColours belongs after the last Paste, since it works from the pixels that are visible by
 * then.
 */
#include "Picture.h"

#include <png.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace tindlewick {

void Picture::Paste(const Picture& source, int left, int top, int extension) {
  for (int y = -extension; y < source.height_ + extension; ++y) {
    for (int x = -extension; x < source.width_ + extension; ++x) {
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
  }
}

void Picture::MapGreysTo(const std::vector<Pixel>& ramp) {
  // The generator starts from its default seed, so the same picture gets the same dither in each
  // bake.
  std::minstd_rand random;
  std::uniform_real_distribution<float> noise(-0.9f, 0.9f);
  const int last = static_cast<int>(ramp.size()) - 1;
  for (Pixel& pixel : pixels_) {
    const float position = pixel.green / 255.0f * last;
    // The cap keeps `step + 1` inside the ramp. With three colours, white gives position 2, step 1
    // and a blend of 1, which is the last colour. The ramp must have at least two.
    const int step = std::min(static_cast<int>(position), last - 1);
    for (std::uint8_t Pixel::*channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
      const float exact = std::lerp(ramp[step].*channel, ramp[step + 1].*channel, position - step);
      pixel.*channel = std::clamp(std::lround(exact + noise(random)), 0L, 255L);
    }
  }
}

void Picture::BleedColours() {
  // Two sweeps in opposite directions find every pixel's nearest source by city-block distance.
  const int count = width_ * height_;
  std::vector<int> distance(count);
  // `count` exceeds any real distance, so it marks a pixel not yet reached. A wholly clear picture
  // stays as it is.
  for (int i = 0; i < count; ++i) distance[i] = pixels_[i].alpha == 0 ? count : 0;
  const auto adopt = [&](int i, int neighbour) {
    if (distance[neighbour] + 1 >= distance[i]) return;
    distance[i] = distance[neighbour] + 1;
    pixels_[i] = pixels_[neighbour];
    pixels_[i].alpha = 0;
  };
  for (int i = 0; i < count; ++i) {
    if (i % width_ > 0) adopt(i, i - 1);
    if (i >= width_) adopt(i, i - width_);
  }
  for (int i = count - 1; i >= 0; --i) {
    if (i % width_ < width_ - 1) adopt(i, i + 1);
    if (i < count - width_) adopt(i, i + width_);
  }
}

void Picture::WritePng(const std::filesystem::path& file) const {
  // Pixel's fields lie in the order that PNG_FORMAT_RGBA expects, so they must not be rearranged.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

}  // namespace tindlewick
