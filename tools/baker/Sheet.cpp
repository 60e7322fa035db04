/*
 * Packs the sprites of one sheet into a picture of limited size, and draws it on request. The
 * constructor reads the sprites, sorts them by height and has Pack fix their positions;
 * IndexEntry, Recipe and WritePng then just read the result. Each sprite carries an SVG document
 * of its own, made of the shared definitions and its children, so it can be drawn alone.
 */
#include "Sheet.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Svg.h"

namespace tindlewick {
namespace {

constexpr int kLargestSide = 2048;
/// The engine halves a sheet up to three times: on this grid, and this far apart, sprites never mix.
constexpr int kGrid = 8;
constexpr double kDefaultScale = 2;

// 50 becomes 56, and 48 stays 48.
int RoundUpToGrid(int length) { return (length + kGrid - 1) / kGrid * kGrid; }

std::vector<Pixel> ReadRamp(const Element& sprite) {
  std::vector<Pixel> ramp;
  for (const std::string& word : Words(sprite.Get("ramp"))) {
    if (word.size() != 7 || word[0] != '#' || word.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
      sprite.Fail(fmt::format("'{}' is not a colour like #16348f", word));
    }
    const auto channel = [&](int at) -> std::uint8_t { return std::stoi(word.substr(at, 2), nullptr, 16); };
    ramp.push_back({channel(1), channel(3), channel(5)});
  }
  if (ramp.size() < 2) sprite.Fail("a ramp needs two colours or more");
  return ramp;
}

}  // namespace

Sheet::Sheet(const Element& source, const std::vector<Element>& definitions)
    : file_(source.OutputPath("file")), scale_(source.Number("scale", kDefaultScale)) {
  source.AllowOnly({"file", "scale"});
  if (source.children.empty()) source.Fail("the sheet has no sprites");
  for (const Element& child : source.children) sprites_.push_back(ReadSprite(child, definitions));
  // A row is as high as its tallest cell, so sorting by height wastes less room. A stable sort
  // keeps equal heights in source order.
  std::ranges::stable_sort(sprites_, std::greater(), &Sprite::height);
  Pack(source);
}

Sheet::Sprite Sheet::ReadSprite(const Element& source, const std::vector<Element>& definitions) const {
  if (source.name != "sprite") source.Fail("a sheet holds only <sprite> elements");
  source.AllowOnly({"path", "size", "border", "extend", "ramp"});
  // At scale 2, 24.3 units give 48.6 and so 49 pixels. The limit is tested before rounding, which
  // keeps the result within an int.
  const auto toPixels = [&](double units) -> int {
    if (units < 0 || units * scale_ > kLargestSide) source.Fail("a length is negative or larger than a sheet");
    return std::lround(units * scale_);
  };

  const std::vector<double> size = source.Numbers("size", 2);
  Sprite sprite{.path = source.Get("path"), .width = toPixels(size[0]), .height = toPixels(size[1])};
  if (sprite.width < 1 || sprite.height < 1) source.Fail("the sprite has no pixels");
  if (source.Get("extend", "") == "true") sprite.extension = kGrid;
  if (source.Has("ramp")) sprite.ramp = ReadRamp(source);
  if (source.Has("border")) {
    std::ranges::transform(source.Numbers("border", 4), std::back_inserter(sprite.border), toPixels);
    // Entries 0 and 2 are taken from the width, 1 and 3 from the height, and at least one pixel
    // must remain between them.
    if (sprite.border[0] + sprite.border[2] >= sprite.width || sprite.border[1] + sprite.border[3] >= sprite.height) {
      source.Fail("the border leaves nothing to stretch");
    }
  }

  // The view box stays in source units while the picture is in pixels, so drawing does the
  // scaling. Rounding can change the proportions a little, hence no preserved aspect ratio.
  sprite.svg = {
      .name = "svg",
      .attributes = {{"viewBox", fmt::format("0 0 {} {}", size[0], size[1])}, {"preserveAspectRatio", "none"}},
      .children = definitions,
      .place = source.place};
  std::ranges::copy(source.children, std::back_inserter(sprite.svg.children));
  return sprite;
}

int Sheet::Place(int width) {
  int x = kGrid, y = kGrid, bottom = kGrid;
  for (Sprite& sprite : sprites_) {
    // A sprite 50 wide takes 56 + 8 = 64, or 80 when extended. Cells are multiples of the grid, so
    // cell corners stay on it.
    const auto cell = [&](int length) { return RoundUpToGrid(length) + 2 * sprite.extension + kGrid; };
    if (kGrid + cell(sprite.width) > width) return std::numeric_limits<int>::max();
    if (x + cell(sprite.width) > width) {
      x = kGrid;
      y = bottom;
    }
    sprite.x = x + sprite.extension;
    sprite.y = y + sprite.extension;
    x += cell(sprite.width);
    bottom = std::max(bottom, y + cell(sprite.height));
  }
  return bottom;
}

void Sheet::Pack(const Element& source) {
  for (int width = kGrid; width <= kLargestSide; width += kGrid) {
    const int height = Place(width);
    // A width too small for some sprite comes back as the largest int and is dropped before the
    // multiplication could overflow. Of equal areas the narrower sheet, tried first, stays.
    if (height > kLargestSide || (width_ > 0 && width * height >= width_ * height_)) continue;
    width_ = width;
    height_ = height;
  }
  if (width_ == 0) source.Fail(fmt::format("the sprites do not fit {0} x {0} pixels: split the sheet", kLargestSide));
  // The sprites still hold the positions of the last width tried, so they are placed again for the
  // best one.
  Place(width_);
}

std::string Sheet::IndexEntry() const {
  std::string xml =
      fmt::format("  <sheet file=\"{}\" width=\"{}\" height=\"{}\" scale=\"{}\">\n", file_, width_, height_, scale_);
  for (const Sprite& sprite : sprites_) {
    Element entry{.name = "sprite"};
    entry.attributes["path"] = sprite.path;
    entry.attributes["rect"] = fmt::format("{} {} {} {}", sprite.x, sprite.y, sprite.width, sprite.height);
    if (!sprite.border.empty()) entry.attributes["border"] = fmt::format("{}", fmt::join(sprite.border, " "));
    xml += "    " + entry.ToXml() + "\n";
  }
  return xml + "  </sheet>\n";
}

std::string Sheet::Recipe() const {
  std::string recipe = IndexEntry();
  for (const Sprite& sprite : sprites_) {
    recipe += sprite.svg.ToXml();
    for (Pixel colour : sprite.ramp) recipe += fmt::format(" {} {} {}", colour.red, colour.green, colour.blue);
  }
  return recipe;
}

void Sheet::WritePng(const std::filesystem::path& file) const {
  Picture sheet(width_, height_);
  for (const Sprite& sprite : sprites_) {
    Picture picture = RenderSvg(sprite.svg, sprite.width, sprite.height);
    // Recolouring comes before pasting, so that the extension repeats finished pixels. Bleeding
    // waits until all sprites are in, since it also fills the gaps between them.
    if (!sprite.ramp.empty()) picture.MapGreysTo(sprite.ramp);
    sheet.Paste(picture, sprite.x, sprite.y, sprite.extension);
  }
  sheet.BleedColours();
  sheet.WritePng(file);
}

}  // namespace tindlewick
