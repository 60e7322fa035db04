#pragma once

#include "engine/draw/Visual.h"
#include "engine/ui/Alignment.h"

// Components that place their node's active children, each frame just before drawing.
namespace tindlewick {

class Layout : public Visual {
 public:
  Edges padding;
  /// Where the children sit when they leave room.
  Alignment alignment = Alignment::Center;
  /// Makes the node just large enough for its children, along the axis that they run on.
  bool fitContent = false;

 protected:
  int ActiveChildCount() const;
  /// The room within the padding, after fitting the node to `length` along `axis` if that is asked for.
  Rect Room(int axis, float length) const;
  /// Puts the child's lower left corner there; `own` is this node's rectangle.
  static void Place(Node& child, const Rect& own, Vec2 lowerLeft);

  TEMPLATE_FIELDS(Layout, Visual, padding, alignment, fitContent)
};

/// Children one after another, each at its own size.
class LineLayout : public Layout {
 public:
  void Arrange() override;

  float spacing = 0;
  /// Gives the children equal shares of the length instead.
  bool share = false;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  int axis_;

  TEMPLATE_FIELDS(LineLayout, Layout, spacing, share)
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Children of one size, row by row from the upper left.
class GridLayout : public Layout {
 public:
  void Arrange() override;

  int columns = 1;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Where it is larger than `spacing`, the cells move that far apart at most to fill a room that is larger than
  /// they need: so a taller screen spreads the rows instead of leaving bands.
  Vec2 maxSpacing{0};

  TEMPLATE_FIELDS(GridLayout, Layout, columns, cellSize, spacing, maxSpacing)
};

}  // namespace tindlewick
