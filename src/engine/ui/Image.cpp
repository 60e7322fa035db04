/*
 * Turns a sprite, or plain colour when there is none, into a mesh for the draw list. Draw first
 * settles which sprite the material wants shown and keeps it in drawn_; SpritePaint and FillMesh
 * read it through DrawnSprite, so they must run after that step. Both take their scale from
 * Stretch, so the sheet level is chosen for the size at which the sprite is laid out.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Material.h"
#include "engine/draw/Shaders.h"
#include "engine/scene/Time.h"

namespace tindlewick {
namespace {

Vec2 BorderSum(const Edges& border) { return {border.left + border.right, border.top + border.bottom}; }

bool IsSliced(const Sprite& sprite) { return BorderSum(sprite->border) != Vec2(0); }

/// The four lines, along both axes, that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, const Edges& border, Vec2 scale) {
  return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
          rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

void AddSlices(Mesh& mesh, const std::array<Vec2, 4>& at, const std::array<Vec2, 4>& uv, const Color& color) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const std::array<Vec2, 4>& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      // A side without a border gives two equal cuts and so an empty slice, which is left out.
      if (!slice(at).IsEmpty()) mesh.AddQuad(slice(at), slice(uv), color, color);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (ShownSprite()) GetNode()->SetSize(ShownSprite()->size);
}

void Image::Draw(DrawList& list, const DrawState& state) {
  if (color.a <= 0 || state.toWorld.Bounds(state.rect).Intersection(state.clip).IsEmpty()) return;
  const double now = Time::Now();
  drawn_ = Shaders::Shown(material.get(), ShownSprite(), now);
  Mesh& mesh = list.Scratch();
  FillMesh(mesh, state.rect);
  DrawList::Paint paint = SpritePaint(state);
  paint.snap = true;
  list.Add(mesh, state, paint);
  if (material) Shaders::DrawOver(list, state, *material, mesh, paint, now, color);
}

DrawList::Paint Image::SpritePaint(const DrawState& state) const {
  DrawList::Paint paint;
  if (const Sprite& shown = DrawnSprite()) {
    paint.texture = shown->texture;
    const Vec2 pixelsPerUnit = Stretch(state.rect) * Vec2(Length(state.toWorld.x), Length(state.toWorld.y));
    paint.level = DrawingLevel(shown, std::max(pixelsPerUnit.x, pixelsPerUnit.y));
  }
  return paint;
}

void Image::FillMesh(Mesh& mesh, const Rect& rect) const {
  const Sprite& shown = DrawnSprite();
  if (!shown) return mesh.AddQuad(rect, {}, color, color);
  if (IsSliced(shown)) {
    // The uv cuts need the border in uv units: for a sprite 100 wide that spans 0.5 of its sheet,
    // a border of 20 becomes 0.1.
    return AddSlices(mesh, Cuts(rect, shown->border, Stretch(rect)),
                     Cuts(shown->uv, shown->border, shown->uv.Size() / shown->size), color);
  }
  const Vec2 half = shown->size * Stretch(rect) * 0.5f;
  mesh.AddQuad({rect.Center() - half, rect.Center() + half}, shown->uv, color, color);
}

// The drawn sprite must be set, since its border and size are read here; both callers check that
// first.
Vec2 Image::Stretch(const Rect& rect) const {
  const Sprite& shown = DrawnSprite();
  if (IsSliced(shown)) {
    const Vec2 borders = BorderSum(shown->border);
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
      // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75, so they meet at 15
      // each.
      if (borders[axis] > 0) scale = std::min(scale, rect.Size()[axis] / borders[axis]);
    }
    return Vec2(scale);
  }
  const Vec2 stretch = rect.Size() / shown->size;
  return preserveAspect ? Vec2(std::min(stretch.x, stretch.y)) : stretch;
}

}  // namespace tindlewick
