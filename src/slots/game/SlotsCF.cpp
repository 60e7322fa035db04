/*
 * Copies a template node for a win and redraws the copy's line through the given world points.
 */
#include "slots/game/SlotsCF.h"

#include "services/common/PCF.h"

namespace tindlewick {

Polyline* SlotsCF::DrawWinLine(const std::vector<Vec2>& cellPoints, const Node* lineTemplate, Node* container,
                               float offset) {
  if (!lineTemplate || cellPoints.empty()) return nullptr;
  Node* const node = PCF::CreateObj(lineTemplate, container, true);
  auto* const line = node->Get<Polyline>();
  if (!line) return nullptr;
  line->points.clear();
  // The offset widens world x before conversion: cells at x 10 and 20 with offset 5 give 5, 10,
  // 20, 25.
  line->points.push_back(node->ToLocal(cellPoints.front() - Vec2(offset, 0)));
  for (const Vec2 point : cellPoints) line->points.push_back(node->ToLocal(point));
  line->points.push_back(node->ToLocal(cellPoints.back() + Vec2(offset, 0)));
  return line;
}

}  // namespace tindlewick
