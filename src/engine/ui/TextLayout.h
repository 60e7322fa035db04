#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Fonts.h"

namespace tindlewick {

/// A text measured and broken into lines. All lengths are in ems, so one measuring serves every font size.
class TextLayout {
 public:
  struct Letter {
    char32_t code = 0;
    float advance = 0;
    /// From a <color=#rrggbb> ... </color> span.
    std::optional<Color> color;
  };

  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
  };

  /// `spacing` is added between letters.
  void Measure(Fonts& fonts, std::string_view markup, Font font, float spacing);
  /// Breaks at line feeds, and at blanks where a line would grow wider than `width`. A word is never split.
  void Break(float width);

  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const;

 private:
  void ReadMarkup(std::string_view markup);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
};

}  // namespace tindlewick
