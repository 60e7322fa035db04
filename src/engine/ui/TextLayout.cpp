/*
 * Turns marked-up text into measured letters, and these into lines. Measure must come first, since
 * it refills letters_ and sets the advances that Break adds up; Break can then run again for
 * another width. Lines are index ranges into the letters, so they are stale after a new Measure
 * until the next Break.
 */
#include "engine/ui/TextLayout.h"

#include "engine/draw/Utf8.h"

namespace tindlewick {
namespace {

constexpr std::string_view kColorOpens = "<color=";
constexpr std::string_view kColorCloses = "</color>";

}  // namespace

void TextLayout::Measure(Fonts& fonts, std::string_view markup, Font font, float spacing) {
  ReadMarkup(markup);
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const char32_t code = letters_[i].code;
    const bool endsLine = i + 1 == letters_.size() || letters_[i + 1].code == '\n';
    if (code == '\n') continue;
    letters_[i].advance =
        endsLine ? fonts.Advance(font, code, 0) : fonts.Advance(font, code, letters_[i + 1].code) + spacing;
  }
}

void TextLayout::Break(float width) {
  lines_.clear();
  Line line;
  std::optional<Line> upToLastBlank;
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    const Letter& letter = letters_[i];
    if (letter.code == ' ') upToLastBlank = line;
    const bool overflows = upToLastBlank && letter.code != ' ' && line.width + letter.advance > width;
    if (letter.code == '\n' || overflows) {
      lines_.push_back(overflows ? *upToLastBlank : line);
      // On overflow this goes back to the blank, which belongs to neither line, and the word after
      // it is read again. With advances of 1 and a width of 4, "aa bb" gives the ranges 0 to 2 and
      // 3 to 5.
      i = lines_.back().end;
      line = {i + 1, i + 1, 0};
      upToLastBlank.reset();
    } else {
      line.end = i + 1;
      line.width += letter.advance;
    }
  }
  lines_.push_back(line);
}

// Needs a Break first: the maximum of no lines is undefined, and Break leaves at least one line.
float TextLayout::Width() const { return std::ranges::max(lines_, {}, &Line::width).width; }

void TextLayout::ReadMarkup(std::string_view markup) {
  letters_.clear();
  std::optional<Color> color;
  while (!markup.empty()) {
    const std::size_t tagEnd = markup.starts_with(kColorOpens) ? markup.find('>') : markup.npos;
    const std::optional<Color> opened =
        tagEnd == markup.npos ? std::nullopt : Color::Parse(markup.substr(0, tagEnd).substr(kColorOpens.size()));
    // A tag whose colour does not parse falls through and is kept as plain letters.
    if (opened) {
      color = opened;
      markup.remove_prefix(tagEnd + 1);
    } else if (color && markup.starts_with(kColorCloses)) {
      color.reset();
      markup.remove_prefix(kColorCloses.size());
    } else if (const char32_t code = Utf8::Take(markup); code >= ' ' || code == '\n') {
      letters_.push_back({code, 0, color});
    }
  }
}

}  // namespace tindlewick
