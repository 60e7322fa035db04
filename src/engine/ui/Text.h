#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tindlewick {

/// A label. Set its fields at will: it lays itself out again when one has changed.
class Text : public Graphic {
 public:
  /// The width of its longest line without wrapping, and its height at the node's width, both at `fontSize`.
  float PreferredWidth() const;
  float PreferredHeight() const;
  /// `fontSize`, or what best fit has made of it.
  float ShownFontSize() const;
  /// The size of the text as it is drawn.
  Vec2 ShownSize() const;

  void Draw(DrawList& list, const DrawState& state) override;

  /// UTF-8, with line feeds and <color=#rrggbb> ... </color> spans.
  std::string text;
  Font font = Font::Body;
  float fontSize = 28;
  Alignment alignment = Alignment::Center;
  /// Breaks lines at the node's width.
  bool wrap = false;
  /// Shrinks the text, down to `minFontSize`, until it fits the node.
  bool bestFit = false;
  float minFontSize = 10;
  /// From baseline to baseline, and between letters, in ems.
  float lineSpacing = 1.2f;
  float letterSpacing = 0;

  /// Shades each line from `color` at the top of its capitals to this times `color` at the baseline.
  Color shade;
  float outline = 0;
  Color outlineColor = kBlack;
  /// The offset of a shadow; zero for none.
  Vec2 shadow{0};
  Color shadowColor = kBlack.WithAlpha(0.5f);

 private:
  /// All that the mesh depends on, but for the text.
  struct Look {
    Rect rect;
    float pixelsPerUnit = 0;
    int atlasGeneration = 0;
    Font font{};
    Alignment alignment{};
    std::array<bool, 2> switches{};
    std::array<float, 7> measures{};
    std::array<Color, 4> colors{};
    bool operator==(const Look&) const = default;
  };

  struct Pass;

  TextLayout& Measured() const;
  /// Breaks the lines for that font size and gives the size of the block.
  Vec2 Fit(TextLayout& layout, float size, float width) const;
  float ChooseFontSize(TextLayout& layout, Vec2 room) const;
  float SettledScale(const DrawState& state);
  void BuildMesh();
  void AddPass(const TextLayout& layout, float size, const Pass& pass);

  Look built_;
  std::string builtText_;
  /// In pixels of the screen, so that every glyph lies exactly on them.
  Mesh mesh_;
  float lastScale_ = 0;

  TEMPLATE_FIELDS(Text, Graphic, text, font, fontSize, alignment, wrap, bestFit, minFontSize, lineSpacing,
                  letterSpacing, shade, outline, outlineColor, shadow, shadowColor)
};

}  // namespace tindlewick
