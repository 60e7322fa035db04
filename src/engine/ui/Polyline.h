#pragma once

#include "engine/ui/Graphic.h"

namespace tindlewick {

/// A line through points of the node's own space, with mitred corners and smooth sides.
class Polyline : public Graphic {
 public:
  void Draw(DrawList& list, const DrawState& state) override;

  std::vector<Vec2> points;
  float width = 4;
  /// Joins the last point to the first.
  bool closed = false;

  TEMPLATE_FIELDS(Polyline, Graphic, points, width, closed)
};

}  // namespace tindlewick
