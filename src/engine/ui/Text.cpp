#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"

namespace tindlewick {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kSameScale = 1e-5f;
/// Below this many pixels to the em, even spacing matters more to the eye than letters on whole pixels.
constexpr float kSmallestSnappedEm = 19;

Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

}  // namespace

/// One coat of paint over all letters: the shadow, the outline or the face.
struct Text::Pass {
  Vec2 offset{0};
  float thickening = 0;
  /// None for the face.
  std::optional<Color> color;
};

float Text::PreferredWidth() const { return Fit(Measured(), fontSize, kEndless).x; }

float Text::PreferredHeight() const { return Fit(Measured(), fontSize, GetNode()->Size().x).y; }

float Text::ShownFontSize() const { return ChooseFontSize(Measured(), GetNode()->Size()); }

Vec2 Text::ShownSize() const {
  const float size = ShownFontSize();
  return Fit(Measured(), size, GetNode()->Size().x);
}

void Text::Draw(DrawList& list, const DrawState& state) {
  if (text.empty() || color.a <= 0 || state.toWorld.IsFlat()) return;
  const Fonts& fonts = Engine::I().GetFonts();
  const Look look{state.rect,
                  SettledScale(state),
                  fonts.Generation(),
                  font,
                  alignment,
                  {wrap, bestFit},
                  {fontSize, minFontSize, lineSpacing, letterSpacing, outline, shadow.x, shadow.y},
                  {color, shade, outlineColor, shadowColor}};
  if (look != built_ || text != builtText_) {
    built_ = look;
    builtText_ = text;
    BuildMesh();
    // The atlas ran full on the way, which made the first glyphs stale.
    if (std::exchange(built_.atlasGeneration, fonts.Generation()) != fonts.Generation()) BuildMesh();
  }

  DrawState inPixels = state;
  inPixels.toWorld = {state.toWorld.x / look.pixelsPerUnit, state.toWorld.y / look.pixelsPerUnit,
                      Rounded(state.toWorld.origin)};
  list.Add(mesh_, inPixels, {fonts.Atlas()});
}

TextLayout& Text::Measured() const {
  static TextLayout shared;
  shared.Measure(Engine::I().GetFonts(), text, font, letterSpacing);
  return shared;
}

Vec2 Text::Fit(TextLayout& layout, float size, float width) const {
  layout.Break(wrap ? width / size : kEndless);
  return Vec2(layout.Width(), static_cast<float>(layout.Lines().size()) * lineSpacing) * size;
}

float Text::ChooseFontSize(TextLayout& layout, Vec2 room) const {
  // The first size that fits, a whole point less each time, and never under the smallest size.
  const int smallerSizes = bestFit ? static_cast<int>(std::max(0.0f, std::floor(fontSize - minFontSize))) : 0;
  int smaller = 0;
  for (; smaller < smallerSizes; ++smaller) {
    const float size = fontSize - static_cast<float>(smaller);
    const Vec2 block = Fit(layout, size, room.x);
    // The air above the first line and below the last may stick out.
    if (block.x <= room.x && block.y - (lineSpacing - 1) * size <= room.y) break;
  }
  return fontSize - static_cast<float>(smaller);
}

// While a text grows or shrinks it stretches the glyphs that it has; only a scale that has held for a frame earns
// glyphs of its own. Otherwise every opening popup would fill the atlas with sizes seen once.
float Text::SettledScale(const DrawState& state) {
  const float scale = std::max(Length(state.toWorld.x), Length(state.toWorld.y));
  const bool hasHeld = std::abs(std::exchange(lastScale_, scale) - scale) < kSameScale;
  const float inUse = built_.pixelsPerUnit > 0 ? built_.pixelsPerUnit : state.canvasScale;
  return hasHeld && std::abs(scale - inUse) > kSameScale ? scale : inUse;
}

void Text::BuildMesh() {
  TextLayout& layout = Measured();
  const float size = ChooseFontSize(layout, built_.rect.Size());
  Fit(layout, size, built_.rect.Size().x);
  mesh_.Clear();
  if (shadow != Vec2(0)) AddPass(layout, size, {shadow, outline, shadowColor});
  if (outline > 0) AddPass(layout, size, {Vec2(0), outline, outlineColor});
  AddPass(layout, size, {});
}

void Text::AddPass(const TextLayout& layout, float size, const Pass& pass) {
  Fonts& fonts = Engine::I().GetFonts();
  const float scale = built_.pixelsPerUnit;
  const float em = size * scale;
  const float capHeight = Fonts::kCapHeight * em;
  const Vec2 share = PointOf(alignment);
  const Vec2 anchor = (built_.rect.min + built_.rect.Size() * share) * scale;
  const float blockHeight = static_cast<float>(layout.Lines().size()) * lineSpacing * em;

  // Capitals are centred in their line, since most labels are written in them.
  float baseline = anchor.y + blockHeight * (1 - share.y) - (lineSpacing * em + capHeight) / 2;
  for (const TextLayout::Line& line : layout.Lines()) {
    float pen = anchor.x - line.width * em * share.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.Letters()[i];
      const Fonts::Glyph glyph = fonts.Render(font, letter.code, em, pass.thickening * scale);
      const Vec2 whole = Rounded({pen, baseline});
      const Vec2 at = Vec2(em < kSmallestSnappedEm ? pen : whole.x, whole.y) + Rounded(pass.offset * scale);
      pen += letter.advance * em;
      if (glyph.rect.IsEmpty()) continue;

      const auto paintAt = [&](float height) {
        if (const std::optional<Color>& own = pass.color ? pass.color : letter.color)
          return own->WithAlpha(own->a * color.a);
        return Lerp(color * shade, color, Clamp01(height / capHeight));
      };
      mesh_.AddQuad({at + glyph.rect.min, at + glyph.rect.max}, glyph.uv, paintAt(glyph.rect.min.y),
                    paintAt(glyph.rect.max.y));
    }
    baseline -= lineSpacing * em;
  }
}

}  // namespace tindlewick
