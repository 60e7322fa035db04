/*
 * Mirrors a node's placement when its parent's centre lies left of the root's.
 */
#include "frontend/guide/TowardsMiddle.h"

#include "framework/screens/UIManager.h"

namespace tindlewick {

void TowardsMiddle::Arrange() {
  Node& node = *GetNode();
  const Node* root = UIManager::UIRoot();
  if (!root || !node.Parent()) return;
  // Kept from the first pass only, since the lines below overwrite the node and a later pass would
  // mirror the mirrored values.
  if (!rightOfMiddle_) rightOfMiddle_ = static_cast<const Placement&>(node);

  const bool leftOfMiddle = node.Parent()->WorldBounds().Center().x < root->WorldBounds().Center().x;
  const Placement& right = *rightOfMiddle_;
  // Mirroring swaps the two anchors: 0.7 to 0.9 becomes 0.1 to 0.3.
  node.anchorMin.x = leftOfMiddle ? 1 - right.anchorMax.x : right.anchorMin.x;
  node.anchorMax.x = leftOfMiddle ? 1 - right.anchorMin.x : right.anchorMax.x;
  node.anchoredPosition.x = leftOfMiddle ? -right.anchoredPosition.x : right.anchoredPosition.x;
  node.scale.x = leftOfMiddle ? -right.scale.x : right.scale.x;
}

}  // namespace tindlewick
