/*
 * Builds the ellipse as a fan of triangles around a centre vertex, then adds a fading band outside
 * it. AddFringe relies on the order that FillMesh leaves: the centre at index 0, the rim from 1
 * on.
 */
#include "widgets/drawing/CricleImage.h"

#include <numbers>

namespace tindlewick {
namespace {

/// Surrounds the fan with a band, one pixel wide, that fades out, so that the rim is smooth.
void AddFringe(Mesh& mesh, float pixelsPerUnit) {
  const int rim = static_cast<int>(mesh.vertices.size()) - 1;
  for (int i = 1; i <= rim; ++i) {
    // A copy, since adding a vertex may move the stored ones.
    const Mesh::Vertex inner = mesh.vertices[i];
    // One pixel in local units: at 2 pixels per unit the step is 0.5.
    const Vec2 outwards = inner.position / (Length(inner.position) * pixelsPerUnit);
    mesh.AddVertex(inner.position + outwards, inner.color.WithAlpha(0), inner.uv);
    // Closes the ring: with 30 points, 30 % 30 + 1 leads back to 1.
    const int next = i % rim + 1;
    mesh.AddTriangle(i, rim + i, next);
    mesh.AddTriangle(next, rim + i, rim + next);
  }
}

}  // namespace

void CricleImage::Draw(DrawList& list, const DrawState& state) {
  // Empty or flat shapes must stop here, as the fringe divides by the rim's distance and by the
  // scale.
  if (color.a <= 0 || state.rect.IsEmpty() || state.toWorld.IsFlat()) return;
  Mesh& mesh = list.Scratch();
  FillMesh(mesh, state.rect);
  AddFringe(mesh, Length(state.toWorld.x));
  list.Add(mesh, state, SpritePaint(state));
}

void CricleImage::FillMesh(Mesh& mesh, const Rect& rect) const {
  const Rect uv = ShownSprite() ? ShownSprite()->uv : Rect{};
  mesh.AddVertex(Vec2(0), color, uv.Center());
  for (int i = 0; i < segements; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segements);
    const Vec2 reach = Vec2(std::cos(angle), std::sin(angle)) * 0.5f;
    mesh.AddVertex(rect.Size() * reach, color, uv.Center() + uv.Size() * reach);
    mesh.AddTriangle(i + 1, 0, (i + 1) % segements + 1);
  }
}

}  // namespace tindlewick
