/*
 * Places a node's active children in a line or a grid and, if asked, first fits the node around
 * them. Each Arrange works out the length that the children need and passes it to Room, then reads
 * the rectangle to place them in, because Room may have resized the node. A child must have its
 * final size before Place, which uses that size to turn a corner into an anchored position.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>

namespace tindlewick {
namespace {

template <class F>
void ForEachActiveChild(const Node& node, F call) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i)->IsActive()) call(*node.Child(i));
  }
}

void SetLength(Node& node, int axis, float length) {
  Vec2 size = node.Size();
  size[axis] = length;
  node.SetSize(size);
}

// A child asked for its own size or position walks up through all its ancestors, and a layout asks for every child
// in every frame; so the layout hands its own rectangle down instead.

Vec2 SizeIn(const Rect& own, const Node& child) { return child.RectIn(own).Size(); }

void SetLengthIn(const Rect& own, Node& child, int axis, float length) {
  child.sizeDelta[axis] += length - SizeIn(own, child)[axis];
}

}  // namespace

int Layout::ActiveChildCount() const {
  int count = 0;
  ForEachActiveChild(*GetNode(), [&](const Node&) { ++count; });
  return count;
}

Rect Layout::Room(int axis, float length) const {
  const Vec2 low(padding.left, padding.bottom);
  const Vec2 high(padding.right, padding.top);
  if (fitContent) SetLength(*GetNode(), axis, low[axis] + length + high[axis]);
  const Rect rect = GetNode()->LocalRect();
  return {rect.min + low, rect.max - high};
}

void Layout::Place(Node& child, const Rect& own, Vec2 lowerLeft) {
  // Zeroed first, so that PositionIn tells where the child lies without any offset; what is
  // missing to the wanted pivot point then becomes the offset.
  child.anchoredPosition = Vec2(0);
  child.anchoredPosition = lowerLeft + SizeIn(own, child) * child.pivot - child.PositionIn(own);
}

void LineLayout::Arrange() {
  const int count = ActiveChildCount();
  const float gaps = spacing * static_cast<float>(std::max(count - 1, 0));
  float length = gaps;
  const Rect unfitted = GetNode()->LocalRect();
  ForEachActiveChild(*GetNode(), [&](const Node& child) { length += SizeIn(unfitted, child)[axis_]; });
  const Rect room = Room(axis_, length);
  const Rect own = GetNode()->LocalRect();
  if (share) length = room.Size()[axis_];

  const Vec2 point = PointOf(alignment);
  const float lowEnd = room.min[axis_] + (room.Size()[axis_] - length) * point[axis_];
  float used = 0;
  ForEachActiveChild(*GetNode(), [&](Node& child) {
    // In a room of 320, three children with a spacing of 10 get (320 - 20) / 3 = 100 each.
    if (share) SetLengthIn(own, child, axis_, (length - gaps) / static_cast<float>(count));
    const Vec2 size = SizeIn(own, child);
    Vec2 lowerLeft = room.min + (room.Size() - size) * point;
    // A column fills from its top: with a length of 100 and a spacing of 10, children 30 and 60
    // high start 70 and 0 above the low end.
    lowerLeft[axis_] = lowEnd + (axis_ == 0 ? used : length - used - size.y);
    Place(child, own, lowerLeft);
    used += size[axis_] + spacing;
  });
}

void GridLayout::Arrange() {
  const int across = std::max(columns, 1);
  // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const Vec2 cells(across, (ActiveChildCount() + across - 1) / across);
  const Vec2 least = cells * (cellSize + spacing) - spacing;
  const Rect room = Room(1, least.y);
  Vec2 gap = spacing;
  for (int axis = 0; axis < 2; ++axis) {
    // One row or column has no gap to widen and would divide by zero below. The first test also
    // keeps the bounds of the clamp in order.
    if (maxSpacing[axis] <= spacing[axis] || cells[axis] < 2) continue;
    const float spare = (room.Size()[axis] - least[axis]) / (cells[axis] - 1);
    gap[axis] = std::clamp(spacing[axis] + spare, spacing[axis], maxSpacing[axis]);
  }
  const Vec2 step = cellSize + gap;
  const Vec2 block = cells * step - gap;
  const Rect own = GetNode()->LocalRect();
  const Vec2 upperLeft = room.min + (room.Size() - block) * PointOf(alignment) + Vec2(0, block.y);
  int index = 0;
  ForEachActiveChild(*GetNode(), [&](Node& child) {
    child.sizeDelta += cellSize - SizeIn(own, child);
    Place(child, own, upperLeft + Vec2(index % across, -(index / across)) * step - Vec2(0, cellSize.y));
    ++index;
  });
}

}  // namespace tindlewick
