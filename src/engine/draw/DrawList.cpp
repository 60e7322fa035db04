#include "engine/draw/DrawList.h"

namespace tindlewick {
namespace {

/// Rounds a hair off the half, where centred rectangles of odd size would waver.
Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)}; }

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
  screenSize_ = screenSize;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::Add(const Mesh& mesh, const DrawState& state, const Paint& paint) {
  if (mesh.indices.empty()) return;
  Batch& batch = BatchFor(paint, state.clip);
  for (const int index : mesh.indices) indices_.push_back(batch.vertexCount + index);

  const bool snap = paint.snap && state.toWorld.IsUpright();
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    const Vec2 exact = state.toWorld(vertex.position);
    const Vec2 world = snap ? Snapped(exact) : exact;
    vertices_.push_back(
        {{world.x, screenSize_.y - world.y}, Pixel::From(vertex.color * state.tint), {vertex.uv.x, 1 - vertex.uv.y}});
  }
  batch.vertexCount += static_cast<int>(mesh.vertices.size());
  batch.indexCount += static_cast<int>(mesh.indices.size());
}

Mesh& DrawList::Scratch() {
  scratch_.Clear();
  return scratch_;
}

bool DrawList::LooksLike(const DrawList& other) const {
  return screenSize_ == other.screenSize_ && batches_ == other.batches_ && vertices_ == other.vertices_ &&
         indices_ == other.indices_;
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Rect& worldClip) {
  const Rect clip{Snapped({worldClip.min.x, screenSize_.y - worldClip.max.y}),
                  Snapped({worldClip.max.x, screenSize_.y - worldClip.min.y})};
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == paint.texture && last.level == paint.level && last.clip == clip) return last;
  }
  return batches_.emplace_back(Batch{.texture = paint.texture,
                                     .textureVersion = paint.texture ? paint.texture->Version() : 0,
                                     .level = paint.level,
                                     .clip = clip,
                                     .firstVertex = static_cast<int>(vertices_.size()),
                                     .firstIndex = static_cast<int>(indices_.size())});
}

}  // namespace tindlewick
