/*
 * Draws a frame around the hole instead of a full rectangle. Draw refreshes the hole first, so it
 * follows either node as it moves, and FillMesh reads the result.
 */
#include "widgets/drawing/HightLinghtMask.h"

namespace tindlewick {

void HightLinghtMask::DoUpdate() {
  hole_.reset();
  if (!mask || !mask->IsActive()) return;
  const Affine maskToOwn = GetNode()->LocalToWorld().Inverse() * mask->LocalToWorld();
  // Clipped to the image, so the frame cannot fold over its own edge. A turned mask gives its
  // bounding box.
  const Rect hole = maskToOwn.Bounds(mask->LocalRect()).Intersection(GetNode()->LocalRect());
  if (!hole.IsEmpty()) hole_ = hole;
}

void HightLinghtMask::Draw(DrawList& list, const DrawState& state) {
  DoUpdate();
  Image::Draw(list, state);
}

void HightLinghtMask::FillMesh(Mesh& mesh, const Rect& rect) const {
  if (!hole_) return Image::FillMesh(mesh, rect);
  const Sprite& shown = DrawnSprite();
  const Vec2 uv = shown ? shown->uv.min + shown->uv.Size() * uvCenter : uvCenter;
  for (const Rect& ring : {rect, *hole_}) {
    for (const Vec2 corner : ring.Corners()) mesh.AddVertex(corner, color, uv);
  }
  constexpr int kCorners = 4;
  for (int corner = 0; corner < kCorners; ++corner) {
    const int next = (corner + 1) % kCorners;
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's; the last side joins 3, 0, 7 and
    // 7, 0, 4.
    mesh.AddTriangle(corner, next, kCorners + corner);
    mesh.AddTriangle(kCorners + corner, next, kCorners + next);
  }
}

}  // namespace tindlewick
