#include "engine/ui/Polyline.h"

namespace tindlewick {
namespace {

constexpr float kLongestMitre = 3;

Vec2 Normal(Vec2 from, Vec2 to) {
  const float length = Length(to - from);
  return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2(0);
}

/// The way from a corner to the line's left side, for a half width of 1.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = Normal(before, corner);
  const Vec2 out = Normal(corner, after);
  if (in == Vec2(0) || out == Vec2(0)) return in + out;
  const float length = Length(in + out);
  return length > 0 ? (in + out) / length * std::min(2 / length, kLongestMitre) : in;
}

}  // namespace

void Polyline::Draw(DrawList& list, const DrawState& state) {
  const int count = static_cast<int>(points.size());
  if (count < 2 || state.toWorld.IsFlat()) return;
  const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

  // Across the line: clear, solid, solid, clear, the fades one pixel wide.
  const float fade = 0.5f / Length(state.toWorld.x);
  const float solid = std::max(width / 2 - fade, 0.0f);
  const float across[] = {-solid - 2 * fade, -solid, solid, solid + 2 * fade};
  Mesh& mesh = list.Scratch();
  for (int i = 0; i < count + closed; ++i) {
    const Vec2 side = Mitre(point(i - 1), point(i), point(i + 1));
    for (int k = 0; k < 4; ++k) mesh.AddVertex(point(i) + side * across[k], k % 3 ? color : color.WithAlpha(0));
    for (int at = 4 * i; i > 0 && at < 4 * i + 3; ++at) {
      mesh.AddTriangle(at - 4, at - 3, at);
      mesh.AddTriangle(at - 3, at + 1, at);
    }
  }
  list.Add(mesh, state, {});
}

}  // namespace tindlewick
