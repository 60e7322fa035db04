/*
 * Derives a scale from the parent's height, then the unscaled width to go with it.
 */
#include "widgets/fitting/HeightFit.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tindlewick {

void HeightFit::Arrange() {
  Node& node = *GetNode();
  const Node* parent = node.Parent();
  if (!parent) return;
  const Vec2 room = parent->Size();
  // For height 100 and maxScale 1.5, a room 130 high gives 1.3, 200 gives 1.5 and 80 gives 1.
  const float scale = std::clamp(room.y / height, 1.0f, std::max(maxScale, 1.0f));
  const float width = room.x / scale;
  node.sizeDelta = {maxWidth > 0 ? std::min(width, maxWidth) : width, height};
  node.scale = Vec2(scale);
}

}  // namespace tindlewick
