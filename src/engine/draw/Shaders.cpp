/*
 * Gives materials their look by way of ordinary sprites and meshes, with the work done on the
 * processor. Shown swaps a sprite for the one to draw, a frame of its sheet or a masked copy, and
 * DrawOver adds a moving light or a border on top. SheetsOf names the sprites whose textures such
 * a draw uses. Derived pictures sit in static maps that check the versions of their source
 * textures, so an unchanged source is not worked through again.
 */
#include "engine/draw/Shaders.h"

#include <cmath>
#include <map>

namespace tindlewick::Shaders {
namespace {

/// The light is sampled at the corners of cells about this many to the width and the height of its image.
constexpr int kLightColumns = 32;
constexpr int kLightRows = 10;
/// Derived textures kept at most, before they are all made again.
constexpr std::size_t kMostKept = 64;
constexpr Color kGold{0xf7 / 255.0f, 0xc5 / 255.0f, 0x3b / 255.0f, 1};

// The fraction above the next lower whole number, so negative values wrap too: -0.25 gives 0.75.
float Wrapped(float value) { return value - std::floor(value); }

/// The colour of a picture at a point given as fractions from its lower left, between the nearest pixels.
Color Sample(const Picture& picture, Vec2 at) {
  if (picture.width == 0 || picture.height == 0) return kClear;
  // Pixel centres lie at halves, hence the shift: at 0.5 of a picture 4 wide, x is 1.5, an even
  // mix of pixels 1 and 2. The clamp keeps points near the edge on the outermost pixel.
  const float x = std::clamp(at.x * picture.width - 0.5f, 0.0f, picture.width - 1.0f);
  // Rows are stored from the top while the point counts from the bottom, so the height is turned
  // over.
  const float y = std::clamp((1 - at.y) * picture.height - 0.5f, 0.0f, picture.height - 1.0f);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, picture.width - 1), bottom = std::min(top + 1, picture.height - 1);
  const auto color = [&](int column, int row) {
    const Pixel p = picture.At(column, row);
    return Color{float(p.r), float(p.g), float(p.b), float(p.a)} * (1.0f / 255);
  };
  const float across = x - left, down = y - top;
  const auto mix = [](const Color& a, const Color& b, float share) { return a * (1 - share) + b * share; };
  return mix(mix(color(left, top), color(right, top), across), mix(color(left, bottom), color(right, bottom), across),
             down);
}

/// The sprite's pixels, cut from its sheet.
Picture PixelsOf(const Sprite& sprite) {
  const Vec2 sheet = sprite->texture->Size();
  const Rect& uv = sprite->uv;
  const auto left = static_cast<int>(std::lround(uv.min.x * sheet.x));
  // The upper edge is the larger v: on a sheet 100 high, a `uv.max.y` of 0.75 starts at row 25.
  const auto top = static_cast<int>(std::lround((1 - uv.max.y) * sheet.y));
  const auto width = static_cast<int>(std::lround(uv.Size().x * sheet.x));
  const auto height = static_cast<int>(std::lround(uv.Size().y * sheet.y));
  return sprite->texture->Pixels().Cropped(left, top, width, height);
}

// Picks the cell for the time, counting from the left along the top row and then downwards. With 4
// columns, 2 rows, 6 frames and a speed of 10, time 1.15 is step 11, so frame 5: column 1 of the
// second row.
Sprite SheetFrame(const Material& material, const Sprite& sheet, double time) {
  const int columns = std::max(1, static_cast<int>(material.Float("_HriCount", 1)));
  const int rows = std::max(1, static_cast<int>(material.Float("_VerCount", 1)));
  const int all = static_cast<int>(material.Float("_AllCount", 0));
  // Zero or less means the whole grid, and a count beyond the grid is cut to it, so that no frame
  // falls outside the sheet.
  const int count = all > 0 ? std::min(all, columns * rows) : columns * rows;
  const auto step = static_cast<long long>(std::floor(time * material.Float("_Speed", 1)));
  // The remainder of a negative step is negative in C++; adding the count brings it back into
  // range: step -1 of 6 gives frame 5.
  const int frame = static_cast<int>((step % count + count) % count);
  const Vec2 cell = sheet->uv.Size() / Vec2(static_cast<float>(columns), static_cast<float>(rows));
  const int column = frame % columns, row = frame / columns;
  const Vec2 corner{sheet->uv.min.x + cell.x * static_cast<float>(column),
                    sheet->uv.max.y - cell.y * static_cast<float>(row + 1)};
  Sprite::Data data = *sheet.operator->();
  data.uv = {corner, corner + cell};
  data.size = sheet->size / Vec2(static_cast<float>(columns), static_cast<float>(rows));
  data.border = {};
  return Sprite(std::move(data));
}

/// An entry of a cache of derived pictures. Each is made anew when a texture that it comes from has been changed in
/// place since (`Texture::Version`). The caches are kept to `kMostKept` entries: a full one starts afresh.
template <class Key, class Entry>
Entry& KeptEntry(std::map<Key, Entry>& kept, const Key& key) {
  // Only a new key can empty the map, so the reference returned holds until a later call brings
  // another new key to the same map.
  if (kept.size() >= kMostKept && !kept.contains(key)) kept.clear();
  // A new key gets an empty entry, which the callers' checks find out of date and fill.
  return kept[key];
}

struct MaskedEntry {
  Sprite picture, mask;
  int pictureVersion = 0, maskVersion = 0;
  Sprite masked;
};

/// The picture with the mask's opacity laid over its own, made when first drawn.
Sprite Masked(const Sprite& picture, const Sprite& mask) {
  static std::map<std::pair<const void*, const void*>, MaskedEntry> kept;
  MaskedEntry& entry = KeptEntry(kept, std::pair<const void*, const void*>{picture.operator->(), mask.operator->()});
  const int pictureVersion = picture->texture->Version(), maskVersion = mask->texture->Version();
  // The key holds bare addresses, so the sprites themselves and both versions are compared as
  // well.
  if (entry.masked && entry.picture == picture && entry.mask == mask && entry.pictureVersion == pictureVersion &&
      entry.maskVersion == maskVersion) {
    return entry.masked;
  }
  const Vec2 pixels = picture->uv.Size() * picture->texture->Size();
  auto texture = Texture::Derived(
      picture->name + " masked", Vec2(std::round(pixels.x), std::round(pixels.y)),
      [picture, mask] {
        Picture cut = PixelsOf(picture);
        const Picture sheet = mask->texture->Pixels();
        for (int y = 0; y < cut.height; ++y) {
          for (int x = 0; x < cut.width; ++x) {
            // The pixel's centre as a fraction of the cut, counted from the lower left. The mask
            // is thereby stretched over the whole picture, whatever its own size: in a cut of 4 by
            // 2, the first pixel asks for (0.125, 0.75).
            const Vec2 along{(x + 0.5f) / cut.width, 1 - (y + 0.5f) / cut.height};
            const Vec2 at = mask->uv.min + along * mask->uv.Size();
            Pixel& pixel = cut.At(x, y);
            // Only the mask's opacity counts, not its colour: 200 under a mask of 0.5 becomes 100.
            pixel.a = static_cast<std::uint8_t>(std::lround(pixel.a * std::clamp(Sample(sheet, at).a, 0.0f, 1.0f)));
          }
        }
        return cut;
      },
      picture->texture->IsPackaged() && mask->texture->IsPackaged());
  // The new texture holds the cut part alone, so the sheet's `uv` is not carried over.
  Sprite masked(
      {.name = picture->name, .texture = std::move(texture), .size = picture->size, .border = picture->border});
  entry = {picture, mask, pictureVersion, maskVersion, masked};
  return masked;
}

struct SilhouetteEntry {
  // Also tells a new texture from a dead one that had the same address: the old pointer then locks
  // to null and the entry is made again.
  std::weak_ptr<const Texture> sheet;
  int version = 0;
  std::shared_ptr<const Texture> silhouette;
};

/// The sheet in white, as opaque as it is: what the light is seen through. It does not keep the sheet; one that has
/// gone leaves a clear silhouette, which nothing draws.
std::shared_ptr<const Texture> Silhouette(const std::shared_ptr<const Texture>& sheet) {
  static std::map<const Texture*, SilhouetteEntry> kept;
  SilhouetteEntry& entry = KeptEntry(kept, sheet.get());
  if (entry.silhouette && entry.sheet.lock() == sheet && entry.version == sheet->Version()) return entry.silhouette;
  const Vec2 size = sheet->Size();
  // The size is captured too, since it can no longer be asked of a sheet that has gone.
  const auto whiten = [weak = std::weak_ptr(sheet), size] {
    const std::shared_ptr<const Texture> from = weak.lock();
    if (!from) return Picture::Filled(static_cast<int>(size.x), static_cast<int>(size.y));
    Picture white = from->Pixels();
    // White leaves a vertex colour unchanged when the two are multiplied, so the light alone gives
    // the colour.
    for (Pixel& pixel : white.pixels) pixel = {255, 255, 255, pixel.a};
    return white;
  };
  entry = {sheet, sheet->Version(), Texture::Derived(sheet->name + " silhouette", size, whiten, sheet->IsPackaged())};
  return entry.silhouette;
}

struct LightEntry {
  Sprite light;
  int version = 0;
  Picture pixels;
};

// Keeps the light's cut pixels in memory, as DrawLight samples them itself at each draw. The
// reference points into the cache: use it before asking for another light.
const Picture& LightPixels(const Sprite& light) {
  static std::map<const void*, LightEntry> kept;
  LightEntry& entry = KeptEntry(kept, static_cast<const void*>(light.operator->()));
  if (entry.light != light || entry.version != light->texture->Version()) {
    entry = {light, light->texture->Version(), PixelsOf(light)};
  }
  return entry.pixels;
}

/// The image's sprite drawn in white, through which the light is seen.
Sprite SilhouetteOf(const Sprite& sprite) {
  Sprite::Data white = *sprite.operator->();
  white.texture = Silhouette(sprite->texture);
  return Sprite(std::move(white));
}

// Compares counts only: 8 vertices need 12 indices. That a quad's first and third vertices are
// opposite corners is taken for granted by DrawLight.
bool IsQuads(const Mesh& mesh) {
  return !mesh.vertices.empty() && mesh.vertices.size() % 4 == 0 && mesh.indices.size() == mesh.vertices.size() / 4 * 6;
}

// Lays a finer grid over each quad of the base mesh and gives its corners the light's colours,
// which then blend across the cells.
void DrawLight(DrawList& list, const DrawState& state, const Material& material, const Mesh& base,
               const DrawList::Paint& paint, double time, const Color& color) {
  const Sprite light = material.Texture("_SourceNewTex_1");
  const Vec2 size = state.rect.Size();
  // The image's size is a divisor below, so an empty one must stop here.
  if (!light || !IsQuads(base) || size.x <= 0 || size.y <= 0) return;
  const Picture& pixels = LightPixels(light);
  const auto moved = static_cast<float>(time * material.Float("AnimatedMouvementUV_Speed_1", 1));
  const Vec2 shift{Wrapped(material.Float("AnimatedMouvementUV_X_1", 0) * moved),
                   Wrapped(material.Float("AnimatedMouvementUV_Y_1", 0) * moved)};
  const float fade = material.Float("_Add_Fade_1", 1) * color.a;

  // Shared between calls, hence cleared first; two threads must not be in here at once.
  static Mesh mesh;
  mesh.Clear();
  for (std::size_t first = 0; first < base.vertices.size(); first += 4) {
    const Mesh::Vertex& low = base.vertices[first];
    const Mesh::Vertex& high = base.vertices[first + 2];
    const Vec2 span = high.position - low.position;
    // Cells are sized by the image, not the quad, so a sliced image gets no more than it needs: a
    // quad a quarter as wide as the image has 8 columns, and a very thin one still has 1.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::abs(span.x) / size.x * kLightColumns)));
    const int rows = std::max(1, static_cast<int>(std::ceil(std::abs(span.y) / size.y * kLightRows)));
    // The mesh gathers the grids of all quads, so indices count from where this one begins.
    const int start = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const Vec2 share{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
        const Vec2 at = low.position + span * share;
        // Measured across the whole image rather than the quad, so the light runs unbroken from
        // one quad to the next.
        const Vec2 onLight = (at - state.rect.min) / size + shift;
        Color shine = Sample(pixels, {Wrapped(onLight.x), Wrapped(onLight.y)});
        shine.a *= fade;
        mesh.AddVertex(at, shine, low.uv + (high.uv - low.uv) * share);
      }
    }
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // A row has one more corner than it has cells. With 2 columns, the second row begins at
        // `start` + 3, and its first cell is made of corners 3, 6, 7 and 4.
        const int corner = start + row * (columns + 1) + column;
        mesh.AddTriangle(corner, corner + columns + 1, corner + columns + 2);
        mesh.AddTriangle(corner + columns + 2, corner + 1, corner);
      }
    }
  }
  DrawList::Paint lit = paint;
  lit.texture = paint.texture ? Silhouette(paint.texture) : nullptr;
  list.Add(mesh, state, lit);
}

void DrawBoxLine(DrawList& list, const DrawState& state, const Material& material) {
  const Rect& rect = state.rect;
  const float wanted = material.Float("_LineWidth", 2) * material.Float("_ScaleRate", 1);
  // At most half the shorter side, or the inner rectangle would turn inside out: a wish of 3 in a
  // box 10 by 4 gives 2.
  const float width = std::min({wanted, rect.Size().x / 2, rect.Size().y / 2});
  if (width <= 0) return;
  const Color line = material.ColorOf("_LineColor", kGold);
  static Mesh mesh;
  mesh.Clear();
  const Rect inner{rect.min + Vec2(width), rect.max - Vec2(width)};
  // The first two strips take the full width with the corners, and the other two fit between them,
  // so a translucent line is not laid twice. A box 100 by 50 with a width of 2 has strips of 100
  // by 2 and sides of 2 by 46.
  mesh.AddQuad({rect.min, {rect.max.x, inner.min.y}}, {}, line, line);
  mesh.AddQuad({{rect.min.x, inner.max.y}, rect.max}, {}, line, line);
  mesh.AddQuad({{rect.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, {}, line, line);
  mesh.AddQuad({{inner.max.x, inner.min.y}, {rect.max.x, inner.max.y}}, {}, line, line);
  list.Add(mesh, state, {.snap = true});
}

}  // namespace

// Must keep step with Shown and DrawOver, which choose the textures that are really drawn. The
// masked sprite does not depend on the time, so 0 will do.
std::vector<Sprite> SheetsOf(const Material* material, const Sprite& sprite) {
  if (!sprite) return {};
  if (material && material->shader == Shader::Mask) return {Shown(material, sprite, 0)};
  if (material && material->shader == Shader::LightSweep && material->Texture("_SourceNewTex_1")) {
    return {sprite, SilhouetteOf(sprite)};
  }
  // Sprite sheets end here as well: their frames differ in `uv` but share the sheet's texture.
  return {sprite};
}

Sprite Shown(const Material* material, const Sprite& sprite, double time) {
  if (!material || !sprite) return sprite;
  if (material->shader == Shader::SpriteSheet) return SheetFrame(*material, sprite, time);
  if (material->shader == Shader::Mask) {
    const Sprite mask = material->Texture("Mask");
    // Without a mask the sprite is shown whole.
    return mask ? Masked(sprite, mask) : sprite;
  }
  return sprite;
}

void DrawOver(DrawList& list, const DrawState& state, const Material& material, const Mesh& base,
              const DrawList::Paint& paint, double time, const Color& color) {
  if (material.shader == Shader::LightSweep) DrawLight(list, state, material, base, paint, time, color);
  if (material.shader == Shader::BoxLine) DrawBoxLine(list, state, material);
}

}  // namespace tindlewick::Shaders
