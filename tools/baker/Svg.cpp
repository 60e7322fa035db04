/*
 * Draws an SVG tree into a Picture with librsvg and cairo. RenderSvg gathers the ids of the whole
 * tree, checks names and references against them, shrinks texts that are too wide, and then draws.
 * It works on its own copy of the tree, which FitTexts changes. Parse hands a tree to the library
 * as XML, once for the drawing and once for each text that is measured.
 */
#include "Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <algorithm>
#include <memory>
#include <set>

namespace tindlewick {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr const char* kDrawnElements =
    "svg g defs use symbol path rect circle ellipse line polyline polygon text tspan linearGradient radialGradient "
    "stop pattern clipPath mask marker filter feBlend feColorMatrix feComponentTransfer feComposite "
    "feDisplacementMap feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge feMergeNode feMorphology "
    "feOffset feTurbulence";

[[noreturn]] void Fail(const Element& svg, GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  svg.Fail(message);
}

SvgHandle Parse(Element svg) {
  // librsvg needs the namespace to know the elements as SVG. `svg` is a copy, so the caller's tree
  // stays as it was.
  svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
  const std::string xml = svg.ToXml();
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
  if (!handle) Fail(svg, error);
  return {handle, g_object_unref};
}

void CollectIds(const Element& element, std::set<std::string>& ids) {
  if (element.Has("id")) ids.insert(element.Get("id"));
  for (const Element& child : element.children) CollectIds(child, ids);
}

void Check(const Element& element, const std::set<std::string>& ids) {
  static const std::vector<std::string> drawn = Words(kDrawnElements);
  if (!element.name.empty() && std::ranges::find(drawn, element.name) == drawn.end()) {
    element.Fail(fmt::format("<{}> cannot be drawn", element.name));
  }
  for (const auto& [name, value] : element.attributes) {
    if (name != "href" && !value.starts_with("url(")) continue;
    // For `url(#glow)` start is 5 and the id is `glow`. `#star` has no bracket, so the rest of the
    // value is taken. Without a `#`, npos + 1 wraps to 0 and the value is read from its beginning.
    const size_t start = value.find('#') + 1;
    const std::string id = value.substr(start, value.find(')') - start);
    if (!ids.contains(id)) element.Fail(fmt::format("nothing has the id '{}'", id));
  }
  for (const Element& child : element.children) Check(child, ids);
}

// Measures the ink of the text in a small document of its own, away from its position and
// transforms. Of the text's own attributes, just the font properties copied here count.
double TextWidth(const Element& text) {
  Element probe{.name = "text", .attributes = {{"id", "probe"}}, .children = text.children};
  for (const char* name : {"font-family", "font-size"}) probe.attributes[name] = text.Get(name);
  for (const char* name : {"font-weight", "letter-spacing"}) probe.attributes[name] = text.Get(name, "normal");
  const SvgHandle handle = Parse({.name = "svg", .children = {probe}, .place = text.place});
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_element(handle.get(), "#probe", &ink, nullptr, &error)) Fail(text, error);
  return ink.width;
}

void FitTexts(Element& element) {
  // Inner texts go first, so that the outer one is measured with their new sizes.
  for (Element& child : element.children) FitTexts(child);
  if (!element.Has("fit")) return;
  // With a fit of 100 and a width of 125, `shrink` is 0.8 and a font size of 20 becomes 16.00. A
  // positive fit over no ink gives infinity, which leaves the text alone.
  const double shrink = element.Number("fit") / TextWidth(element);
  if (shrink >= 1) return;
  for (const char* name : {"font-size", "letter-spacing"}) {
    element.attributes[name] = fmt::format("{:.2f}", element.Number(name, 0) * shrink);
  }
}

// Cairo stores colours multiplied by alpha; this divides them again and rounds. Alpha 128 with red
// 64 gives (16320 + 64) / 128 = 128. Clear pixels return early, as they would divide by zero.
Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint8_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) -> std::uint8_t {
    return std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

Picture RenderSvg(Element svg, int width, int height) {
  std::set<std::string> ids;
  CollectIds(svg, ids);
  Check(svg, ids);
  FitTexts(svg);

  // Cairo draws straight into this buffer, so it must outlive the surface. Its zeros are clear
  // pixels.
  std::vector<std::uint32_t> argb(static_cast<size_t>(width) * height);
  const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                            CAIRO_FORMAT_ARGB32, width, height, width * 4),
                        cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(Parse(svg).get(), context.get(), &viewport, &error)) Fail(svg, error);
  // Pending drawing must reach the buffer before it is read directly.
  cairo_surface_flush(surface.get());

  Picture picture(width, height);
  std::ranges::transform(argb, &picture.At(0, 0), Unpremultiplied);
  return picture;
}

}  // namespace tindlewick
