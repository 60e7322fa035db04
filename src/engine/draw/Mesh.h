#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace tindlewick {

/// Triangles in a node's own space. Texture coordinates run from the lower left.
struct Mesh {
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  void Clear() {
    vertices.clear();
    indices.clear();
  }

  void AddVertex(Vec2 position, const Color& color, Vec2 uv = Vec2(0)) { vertices.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

  /// A rectangle that shades from `bottom` to `top`.
  void AddQuad(const Rect& rect, const Rect& uv, const Color& bottom, const Color& top) {
    const int first = static_cast<int>(vertices.size());
    AddVertex(rect.min, bottom, uv.min);
    AddVertex({rect.min.x, rect.max.y}, top, {uv.min.x, uv.max.y});
    AddVertex(rect.max, top, uv.max);
    AddVertex({rect.max.x, rect.min.y}, bottom, {uv.max.x, uv.min.y});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace tindlewick
