/*
 * Measures letters and renders them into an atlas texture, each on first request and from a cache
 * afterwards. Advances are kept in ems and outlive every atlas, while glyphs are kept per size and
 * outline, and are forgotten when a new atlas begins. A new glyph is rendered by its face, cropped
 * to its ink, thickened if it has an outline, packed on a shelf of the atlas and remembered with
 * its place there. Since any new glyph may start another atlas, callers must watch the generation
 * and fetch the atlas again after it rises.
 */
#include "engine/draw/Fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "engine/draw/Utf8.h"

namespace tindlewick {
namespace {

constexpr const char* kFontFiles[] = {"Body.ttf", "Title.otf"};
constexpr int kFirstAtlasSide = 1024;
constexpr int kLargestAtlasSide = 2048;
constexpr int kGap = 2;
constexpr Pixel kNoInk{255, 255, 255, 0};

/// Sizes are told apart to a quarter of a pixel: at 18 dots an inch a point is just that.
constexpr int kStepsPerPixel = 4;
constexpr int kQuarterPixelDpi = 18;
constexpr float kLargestPixelSize = 512;
constexpr float kThickestOutline = 32;
constexpr int kMeasuringSize = 512;

struct Ink {
  Picture picture;
  int left = 0;
  int top = 0;
};

/// Widens the ink by `radius` in every direction, with a smooth rim.
Ink Thickened(const Ink& ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const Picture& thin = ink.picture;
  Picture thick = Picture::Filled(thin.width + 2 * reach, thin.height + 2 * reach, kNoInk);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full strength up to `radius`, then fading to nothing over one more pixel. With a radius of
      // 1.5, a shift of 1 weighs 256, a shift of 2 weighs 128, and the corner shift (2, 2) drops
      // out.
      const int weight = static_cast<int>(Clamp01(radius + 1 - Length(Vec2(dx, dy))) * 256);
      for (int y = 0; weight > 0 && y < thin.height; ++y) {
        const Pixel* from = &thin.At(0, y);
        Pixel* to = &thick.At(dx + reach, y + dy + reach);
        // The strongest shifted copy wins; adding them up would make soft edges too solid.
        for (int x = 0; x < thin.width; ++x) to[x].a = std::max<int>(to[x].a, from[x].a * weight / 256);
      }
    }
  }
  return {std::move(thick), ink.left - reach, ink.top + reach};
}

}  // namespace

class Fonts::Face {
 public:
  // The file is opened twice because rendering keeps changing its font's size, while measuring
  // relies on a fixed size without hinting, so that widths scale evenly.
  explicit Face(const std::filesystem::path& file) : measuring_(Open(file)), rendering_(Open(file)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(rendering_.get(), TTF_HINTING_LIGHT);
  }

  /// Bars on both sides keep the letters' own overhangs out of the measure.
  float Width(char32_t first, char32_t second) const {
    std::string text = "|";
    if (first) Utf8::Append(text, first);
    if (second) Utf8::Append(text, second);
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), (text + "|").c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  Ink Render(char32_t code, int sizeSteps) {
    TTF_Font* const font = rendering_.get();
    // The size is set only when it changes. The initial 0 matches no request, as sizes start at 4
    // steps.
    if (std::exchange(sizeSteps_, sizeSteps) != sizeSteps) {
      // The steps are passed as points: 50 steps at 18 dots an inch are 50 * 18 / 72 = 12.5 pixels
      // to the em.
      TTF_SetFontSizeDPI(font, sizeSteps, kQuarterPixelDpi, kQuarterPixelDpi);
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return {};

    Picture picture = Picture::Filled(line->w, line->h, kNoInk);
    int left = line->w, right = 0, top = line->h, bottom = 0;
    for (int y = 0; y < line->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(line->pixels) + y * line->pitch);
      for (int x = 0; x < line->w; ++x) {
        const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
        picture.At(x, y).a = alpha;
        if (alpha == 0) continue;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = y + 1;
      }
    }
    // Without a single inked pixel the result is an empty picture, just as when rendering fails;
    // `Fonts::Render` remembers both as a blank glyph.
    if (right == 0) return {};
    // Surface columns and rows become offsets from the pen, with `top` counted upwards from the
    // baseline: with an ascent of 40 and the first ink in row 12, `top` is 28.
    return {picture.Cropped(left, top, right - left, bottom - top), left + std::min(minX, 0),
            std::max(TTF_FontAscent(font), maxY) - top};
  }

 private:
  using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static FontFile Open(const std::filesystem::path& file) {
    FontFile font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    return font;
  }

  FontFile measuring_;
  FontFile rendering_;
  int sizeSteps_ = 0;
};

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
  BeginAtlas(kFirstAtlasSide);
}

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running.
  faces_ = {};
  TTF_Quit();
}

float Fonts::Advance(Font font, char32_t code, char32_t next) {
  const std::uint64_t key = std::uint64_t(font) << 48 | std::uint64_t(code) << 24 | next;
  if (const auto known = advances_.find(key); known != advances_.end()) return known->second;
  const Face& face = FaceOf(font);
  // Taking "|V|" from "|AV|" leaves the advance of A, kerned against V, and cancels the bars. With
  // `next` 0 it is "|A|" less "||".
  return advances_[key] = face.Width(code, next) - face.Width(0, next);
}

Fonts::Glyph Fonts::Render(Font font, char32_t code, float pixelSize, float outline) {
  const std::uint64_t sizeSteps = std::lround(std::clamp(pixelSize, 1.0f, kLargestPixelSize) * kStepsPerPixel);
  const std::uint64_t outlineSteps = std::lround(std::clamp(outline, 0.0f, kThickestOutline) * kStepsPerPixel);
  // The fields cannot run into each other: a code point needs 21 of its 24 bits, and the sizes and
  // outlines stay at or below 2048 and 128 steps. A size of 12.3 rounds to 49 steps and shares its
  // glyph with 12.25.
  const std::uint64_t key = std::uint64_t(font) << 56 | outlineSteps << 40 | sizeSteps << 24 | code;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  Ink ink = FaceOf(font).Render(code, static_cast<int>(sizeSteps));
  if (ink.picture.pixels.empty()) return glyphs_[key] = {};
  if (outlineSteps > 0) ink = Thickened(ink, static_cast<float>(outlineSteps) / kStepsPerPixel);
  const Rect rect{Vec2(ink.left, ink.top - ink.picture.height), Vec2(ink.left + ink.picture.width, ink.top)};
  // This must come before the atlas size is read and the glyph is stored, because it may replace
  // the atlas and clear `glyphs_`.
  const Rect uv = Pack(ink.picture);
  // A clear rim lets the glyph lie between pixels without losing its edge.
  const Vec2 texel = 1.0f / atlas_->Size();
  // The rim takes one pixel on each side, so the gap of two between neighbours keeps their rims
  // apart.
  return glyphs_[key] = {{rect.min - 1.0f, rect.max + 1.0f}, {uv.min - texel, uv.max + texel}};
}

Fonts::Face& Fonts::FaceOf(Font font) {
  const auto index = static_cast<std::size_t>(font);
  if (!faces_[index]) faces_[index] = std::make_unique<Face>(folder_ / kFontFiles[index]);
  return *faces_[index];
}

// Fills the atlas in shelves from the top, left to right; a shelf is as high as its tallest glyph.
// Gives the ink's place as texture coordinates, without the rim.
Rect Fonts::Pack(const Picture& ink) {
  const auto side = [this] { return static_cast<int>(atlas_->Size().x); };
  if (penX_ + ink.width + kGap > side()) {
    penX_ = kGap;
    shelfTop_ += std::exchange(shelfHeight_, 0);
  }
  // The first atlas is followed by one of twice the side, and later ones stay at the largest side.
  // Starting one also moves the pen back to its corner, so the lines below use the new place.
  if (shelfTop_ + ink.height + kGap > side()) BeginAtlas(std::min(side() * 2, kLargestAtlasSide));

  Picture& page = atlas_->Edit({Vec2(penX_, shelfTop_), Vec2(penX_ + ink.width, shelfTop_ + ink.height)});
  for (int y = 0; y < ink.height; ++y) std::copy_n(&ink.At(0, y), ink.width, &page.At(penX_, shelfTop_ + y));
  // Rows count down from the top but texture coordinates count up from the bottom: in an atlas of
  // 1024, ink 20 high on the shelf at 2 has its lower edge at 1002.
  const Vec2 lowerLeft(penX_, side() - shelfTop_ - ink.height);
  penX_ += ink.width + kGap;
  shelfHeight_ = std::max(shelfHeight_, ink.height + kGap);
  return {lowerLeft / atlas_->Size(), (lowerLeft + Vec2(ink.width, ink.height)) / atlas_->Size()};
}

// A full atlas is left, not wiped: the texts already in this frame's draw list still point into it.
void Fonts::BeginAtlas(int side) {
  atlas_ = std::make_shared<Texture>(Picture::Filled(side, side, kNoInk), "Glyphs");
  // The remembered coordinates belong to the atlas being left. Advances do not depend on it and
  // stay.
  glyphs_.clear();
  ++generation_;
  penX_ = shelfTop_ = kGap;
  shelfHeight_ = 0;
}

}  // namespace tindlewick
