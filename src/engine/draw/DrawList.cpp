#include "engine/draw/DrawList.h"

#include <utility>

namespace tindlewick {
namespace {

/// Rounds a hair off the half, where centred rectangles of odd size would waver.
Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)}; }

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
  screenSize_ = screenSize;
  vertices_.clear();
  unsortedIndices_.clear();
  pieces_.clear();
  batches_.clear();
}

void DrawList::Add(const Mesh& mesh, const DrawState& state, const Paint& paint) {
  if (mesh.indices.empty()) return;
  const int firstVertex = static_cast<int>(vertices_.size());
  for (const int index : mesh.indices) unsortedIndices_.push_back(firstVertex + index);

  const bool snap = paint.snap && state.toWorld.IsUpright();
  Rect bounds{screenSize_, Vec2(0)};
  Color color = kClear;
  Pixel tinted;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    const Vec2 exact = state.toWorld(vertex.position);
    const Vec2 point = ToWindow(snap ? Snapped(exact) : exact);
    if (std::exchange(color, vertex.color) != vertex.color) tinted = Pixel::From(color * state.tint);
    vertices_.push_back({point, tinted, {vertex.uv.x, 1 - vertex.uv.y}});
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
  }

  const Rect clip{Snapped(ToWindow({state.clip.min.x, state.clip.max.y})),
                  Snapped(ToWindow({state.clip.max.x, state.clip.min.y}))};
  const Piece piece{bounds, BatchFor(paint, clip, bounds), static_cast<int>(mesh.indices.size())};
  batches_[piece.batch].indexCount += piece.indexCount;
  pieces_.push_back(piece);
}

void DrawList::Finish() {
  int total = 0;
  for (Batch& batch : batches_) {
    batch.firstIndex = total;
    total += std::exchange(batch.indexCount, 0);
  }
  indices_.resize(unsortedIndices_.size());
  const int* next = unsortedIndices_.data();
  for (const Piece& piece : pieces_) {
    Batch& batch = batches_[piece.batch];
    std::copy_n(next, piece.indexCount, &indices_[batch.firstIndex + batch.indexCount]);
    batch.indexCount += piece.indexCount;
    next += piece.indexCount;
  }
}

Mesh& DrawList::Scratch() {
  scratch_.Clear();
  return scratch_;
}

bool DrawList::LooksLike(const DrawList& other) const {
  return screenSize_ == other.screenSize_ && batches_ == other.batches_ && vertices_ == other.vertices_ &&
         indices_ == other.indices_;
}

std::size_t DrawList::BatchFor(const Paint& paint, const Rect& clip, const Rect& bounds) {
  std::size_t index = 0;
  for (const Piece& below : pieces_) {
    if (below.batch > index && !below.bounds.Intersection(bounds).IsEmpty()) index = below.batch;
  }
  for (; index < batches_.size(); ++index) {
    const Batch& batch = batches_[index];
    if (batch.texture == paint.texture && batch.level == paint.level && batch.clip == clip) return index;
  }
  batches_.push_back({paint.texture, paint.texture ? paint.texture->Version() : 0, paint.level, clip});
  return index;
}

}  // namespace tindlewick
