#pragma once

#include <functional>

#include "engine/ui/Polyline.h"
#include "slots/engine/MatchItem.h"

namespace tindlewick {

/// What the slots screens share.
namespace SlotsCF {

inline const std::string SlotsLevelSpite = "Slots/Sprite/";

/// Where the cell of (reel, row) is in the world.
using CellPosition = std::function<Vec2(int reel, int row)>;

/// A copy of the template under the container, its line through the cells and `offset` beyond the first and the last.
/// Null without a template, or when the template has no line.
Polyline* DrawWinLine(const std::vector<Vec2>& cellPoints, const Node* lineTemplate, Node* container, float offset);

template <class RI>
Polyline* DrawWinLine(const Cells<RI>& cells, const Node* lineTemplate, Node* container, const CellPosition& position,
                      float offset) {
  std::vector<Vec2> points;
  for (const Cell<RI>& cell : cells) {
    if (cell) points.push_back(position(cell->ReelIndex, cell->RowIndex));
  }
  return DrawWinLine(points, lineTemplate, container, offset);
}

}  // namespace SlotsCF
}  // namespace tindlewick
