#include "engine/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <glm/common.hpp>
#include <limits>
#include <unordered_map>
#include <utility>

namespace tindlewick {
namespace {

/// Areas this close are painted as one: each area costs a pass over the whole list, the pixels between it little.
constexpr float kJoiningGap = 16;
/// Beyond this many, the two areas whose join adds the fewest pixels are joined.
constexpr std::size_t kMostChangedAreas = 12;

/// Rounds a hair off the half, where centred rectangles of odd size would waver.
Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)}; }

/// One triangle as it is painted: with its batch's texture, size and clip.
struct Painted {
  const DrawList::Batch* batch;
  std::array<const DrawList::Vertex*, 3> corners;
  std::size_t hash;

  bool operator==(const Painted& other) const {
    const DrawList::Batch &mine = *batch, &theirs = *other.batch;
    return hash == other.hash && mine.texture == theirs.texture && mine.textureVersion == theirs.textureVersion &&
           mine.level == theirs.level && mine.clip == theirs.clip && *corners[0] == *other.corners[0] &&
           *corners[1] == *other.corners[1] && *corners[2] == *other.corners[2];
  }

  /// What the rasterizer may touch, rounded out to whole pixels and kept on the screen.
  Rect Reach(Vec2 screen) const {
    const Rect box =
        batch->clip.Intersection(Rect::Around(corners[0]->position, corners[1]->position, corners[2]->position));
    if (box.IsEmpty()) return {};
    return Rect{glm::floor(box.min), glm::ceil(box.max)}.Intersection({Vec2(0), screen});
  }
};

template <class T>
void Mix(std::size_t& hash, const T& value) {
  std::array<unsigned char, sizeof value> bytes{};
  std::memcpy(bytes.data(), &value, sizeof value);
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
}

std::vector<Painted> InPaintingOrder(const DrawList& list) {
  std::vector<Painted> painted;
  painted.reserve(list.Indices().size() / 3);
  for (const DrawList::Batch& batch : list.Batches()) {
    std::size_t batchHash = 0xcbf29ce484222325;
    Mix(batchHash, std::hash<const Texture*>{}(batch.texture.get()));
    Mix(batchHash, std::array{batch.textureVersion, batch.level});
    Mix(batchHash, batch.clip);
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      Painted triangle{&batch, {}, batchHash};
      for (int corner = 0; corner < 3; ++corner) {
        triangle.corners[corner] = &list.Vertices()[list.Indices()[i + corner]];
        Mix(triangle.hash, *triangle.corners[corner]);
      }
      painted.push_back(triangle);
    }
  }
  return painted;
}

/// Joins the areas that overlap or nearly touch, until none do.
void JoinNear(std::vector<Rect>& areas) {
  const auto near = [](const Rect& a, const Rect& b) {
    return !Rect{a.min - kJoiningGap, a.max + kJoiningGap}.Intersection(b).IsEmpty();
  };
  for (bool joinedAny = true; joinedAny;) {
    joinedAny = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = areas.size() - 1; j > i; --j) {
        if (!near(areas[i], areas[j])) continue;
        areas[i] = areas[i].Joined(areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joinedAny = true;
      }
    }
  }
}

/// Joins the two areas whose join adds the fewest pixels.
void JoinCheapestPair(std::vector<Rect>& areas) {
  std::pair<std::size_t, std::size_t> cheapest{0, 1};
  float leastAdded = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const float added = areas[i].Joined(areas[j]).Area() - areas[i].Area() - areas[j].Area();
      if (added < leastAdded) leastAdded = added, cheapest = {i, j};
    }
  }
  areas[cheapest.first] = areas[cheapest.first].Joined(areas[cheapest.second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
}

/// At most `kMostChangedAreas` areas, of which no two overlap: the painter's threads take the parts of different
/// areas at once, and a pixel in two of them would be painted by two threads.
std::vector<Rect> Joined(std::vector<Rect> areas) {
  JoinNear(areas);
  while (areas.size() > kMostChangedAreas) {
    JoinCheapestPair(areas);
    // The join of a pair may reach over a third area.
    JoinNear(areas);
  }
  return areas;
}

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

std::vector<Rect> DrawList::ChangesFrom(const DrawList& before) const {
  if (screenSize_ != before.screenSize_) return {{Vec2(0), screenSize_}};
  const std::vector<Painted> was = InPaintingOrder(before), is = InPaintingOrder(*this);
  std::unordered_map<std::size_t, std::vector<std::size_t>> placesOf;
  for (std::size_t i = 0; i < was.size(); ++i) placesOf[was[i].hash].push_back(i);

  // Triangles found in both lists in the same order paint alike wherever nothing else changed.
  std::vector<bool> isKept(was.size());
  std::vector<Rect> changes;
  const auto change = [&](const Painted& triangle) {
    if (const Rect reach = triangle.Reach(screenSize_); !reach.IsEmpty()) changes.push_back(reach);
  };
  std::size_t next = 0;
  for (const Painted& triangle : is) {
    const auto places = placesOf.find(triangle.hash);
    const std::size_t* kept = nullptr;
    if (places != placesOf.end()) {
      const std::vector<std::size_t>& at = places->second;
      for (auto place = std::ranges::lower_bound(at, next); place != at.end() && !kept; ++place) {
        if (was[*place] == triangle) kept = &*place;
      }
    }
    if (!kept) {
      change(triangle);
      continue;
    }
    isKept[*kept] = true;
    next = *kept + 1;
  }
  for (std::size_t i = 0; i < was.size(); ++i) {
    if (!isKept[i]) change(was[i]);
  }
  return Joined(std::move(changes));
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
