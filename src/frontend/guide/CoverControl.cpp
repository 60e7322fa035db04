/*
 * Fits the node over the first usable control in its list.
 */
#include "frontend/guide/CoverControl.h"

#include "framework/screens/UIManager.h"

namespace tindlewick {

void CoverControl::Arrange() {
  for (const std::string& path : control) {
    const Node* target = UIManager::UIRoot()->Find(path);
    if (!target || !target->IsActiveInHierarchy() || child >= target->ChildCount()) continue;
    if (child >= 0) target = target->Child(child);
    const Rect bounds = GetNode()->Parent()->LocalToWorld().Inverse().Bounds(target->WorldBounds());
    GetNode()->SetSize(bounds.Size());
    // The pivot decides which point is placed: from 10, with size 40 and pivot 0.5, it lands at
    // 30.
    GetNode()->SetLocalPosition(bounds.min + bounds.Size() * GetNode()->pivot);
    return;
  }
}

}  // namespace tindlewick
