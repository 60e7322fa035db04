#pragma once

#include "engine/ui/Image.h"

namespace tindlewick {

/// An image cut to the ellipse of its node's size, around the node's pivot.
class CricleImage : public Image {
 public:
  void Draw(DrawList& list, const DrawState& state) override;

  /// The number of points on the rim.
  int segements = 30;

 protected:
  void FillMesh(Mesh& mesh, const Rect& rect) const override;

  TEMPLATE_FIELDS(CricleImage, Image, segements)
};

}  // namespace tindlewick
