#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"

namespace tindlewick {

/// What a node has from its ancestors, and its own place, while the scene is drawn or hit-tested.
struct DrawState {
  Affine toWorld;
  /// The node's rectangle in its own space.
  Rect rect;
  /// What is left of the screen to draw on.
  Rect clip;
  Color tint;
  /// Screen pixels to a canvas unit.
  float canvasScale = 1;
  /// A higher layer lies above all of a lower one, whatever the order of the nodes.
  int layer = 0;
  bool takesTaps = true;
};

/// One frame as textured triangles, in window pixels from the upper left, batched by texture. A mesh joins an earlier
/// batch whenever nothing that it overlaps lies between, so twenty buttons and their labels are two draw calls. The
/// list keeps its memory from frame to frame.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
  };

  struct Batch {
    /// Null for plain colour.
    std::shared_ptr<const Texture> texture;
    int textureVersion = 0;
    /// How often the texture is halved.
    int level = 0;
    Rect clip;
    int firstIndex = 0;
    int indexCount = 0;
    bool operator==(const Batch&) const = default;
  };

  struct Paint {
    std::shared_ptr<const Texture> texture;
    int level = 0;
    /// Moves the vertices of an upright mesh onto whole pixels, which keeps edges and thin lines crisp.
    bool snap = false;
  };

  void Reset(Vec2 screenSize);
  void Add(const Mesh& mesh, const DrawState& state, const Paint& paint);
  /// Puts the indices in the order of the batches, after the last Add.
  void Finish();
  /// An empty mesh to build in, good until the next call.
  Mesh& Scratch();

  Vec2 ScreenSize() const { return screenSize_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  bool LooksLike(const DrawList& other) const;
  /// The areas of the screen, in whole pixels, where this list paints otherwise than `before` does: each triangle
  /// that is not in both, in the same order among those that are, with its batch's texture and clip. Painting these
  /// areas again over `before`'s picture gives this list's picture. The whole screen when the sizes differ.
  std::vector<Rect> ChangesFrom(const DrawList& before) const;

 private:
  /// One added mesh.
  struct Piece {
    Rect bounds;
    std::size_t batch;
    int indexCount;
  };

  Vec2 ToWindow(Vec2 world) const { return {world.x, screenSize_.y - world.y}; }
  std::size_t BatchFor(const Paint& paint, const Rect& clip, const Rect& bounds);

  Vec2 screenSize_{0};
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  std::vector<int> unsortedIndices_;
  Mesh scratch_;
};

}  // namespace tindlewick
