#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/draw/Texture.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(Font, Body, Title)

/// The typefaces: their measures, and an atlas of glyphs rendered at the very size at which they are seen.
class Fonts {
 public:
  /// The height of a capital letter, in ems, in both typefaces.
  static constexpr float kCapHeight = 0.711f;

  struct Glyph {
    /// In pixels from the pen on the baseline; empty for a blank.
    Rect rect;
    Rect uv;
  };

  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  /// How far the pen moves from `code` to `next`, in ems and kerned. `next` is 0 at the end of a line.
  float Advance(Font font, char32_t code, char32_t next);
  /// The glyph at `pixelSize` to the em, thickened by `outline` pixels all round.
  Glyph Render(Font font, char32_t code, float pixelSize, float outline);

  const std::shared_ptr<Texture>& Atlas() const { return atlas_; }
  /// Rises when the atlas is begun anew, which makes every glyph given out before stale.
  int Generation() const { return generation_; }

 private:
  class Face;

  Face& FaceOf(Font font);
  Rect Pack(const Picture& ink);
  void BeginAtlas(int side);

  std::filesystem::path folder_;
  std::array<std::unique_ptr<Face>, 2> faces_;
  std::unordered_map<std::uint64_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  int generation_ = 0;
  int penX_ = 0;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace tindlewick
