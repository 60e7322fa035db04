/*
 * Converts pictures between PNG or JPEG bytes and plain rows of RGBA pixels, and derives smaller
 * ones from them by halving or cropping. Decoding answers unusable data with an empty optional,
 * whereas encoding throws. Both encoders share one helper, which lends the pixels to SDL and
 * collects the output in a string.
 */
#include "engine/draw/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tindlewick {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Runs an SDL_image writer on the picture and gives what it wrote.
template <class Save>
std::string Encode(const Picture& picture, Save save) {
  // The surface borrows the picture's pixels without copying them, so the picture must outlive it.
  // Freeing the surface leaves them alone.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes; a smaller number would count as a failed
    // write.
    return count;
  };
  if (!surface || save(surface.get(), &sink) != 0) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  // Adding a half rounds to the nearest step: 0.5 becomes 128. The clamp catches values outside 0
  // to 1, and the 255.5 that 1 gives.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture Picture::Filled(int width, int height, Pixel pixel) {
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature)) return std::nullopt;
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!surface || surface->w > kLongestSide || surface->h > kLongestSide) return std::nullopt;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
  }
  const auto* const first = static_cast<const Pixel*>(surface->pixels);
  // Rows of 32-bit pixels have no padding in SDL, so the whole picture can be copied as one run.
  return Picture{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

std::string Picture::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

// Each pixel blends a block of two by two. An odd last column or row is left out, so 5 becomes 2,
// while a side of 1 stays 1 and its pixels are read twice.
Picture Picture::Halved() const {
  Picture half = Filled(std::max(width / 2, 1), std::max(height / 2, 1));
  const int right = width > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    Pixel* out = &half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2, ++out) {
      const Pixel p = upper[0], q = upper[right], r = lower[0], s = lower[right];
      // Clear pixels count a little, which keeps the colour that was bled into them.
      const unsigned wp = p.a + 1, wq = q.a + 1, wr = r.a + 1, ws = s.a + 1;
      const unsigned weight = wp + wq + wr + ws;
      // One opaque pixel with red 200 among three clear black ones weighs 256 of 259, so red comes
      // out as 198 rather than 50.
      out->r = (p.r * wp + q.r * wq + r.r * wr + s.r * ws + weight / 2) / weight;
      out->g = (p.g * wp + q.g * wq + r.g * wr + s.g * ws + weight / 2) / weight;
      out->b = (p.b * wp + q.b * wq + r.b * wr + s.b * ws + weight / 2) / weight;
      // The weight is the sum of the alphas plus 4, so this is their average, rounded: 255 and
      // three zeros give 64.
      out->a = (weight - 2) / 4;
    }
  }
  return half;
}

Picture Picture::Cropped(int left, int top, int cropWidth, int cropHeight) const {
  // The far edges are clamped first and bound the near ones, so the size cannot be negative. A
  // left of -3 with a width of 10 keeps columns 0 to 6; a crop wholly outside is empty.
  const int right = std::clamp(left + cropWidth, 0, width);
  const int bottom = std::clamp(top + cropHeight, 0, height);
  left = std::clamp(left, 0, right);
  top = std::clamp(top, 0, bottom);
  Picture part = Filled(right - left, bottom - top);
  for (int y = 0; y < part.height && part.width > 0; ++y) std::copy_n(&At(left, top + y), part.width, &part.At(0, y));
  return part;
}

}  // namespace tindlewick
