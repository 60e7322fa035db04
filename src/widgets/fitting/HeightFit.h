#pragma once

#include "engine/draw/Visual.h"

namespace tindlewick {

/// Scales a band of `height` units up to fill its parent's height, by at most `maxScale`, and keeps it as wide as the
/// parent at that scale, or `maxWidth` wide if that is less: on a taller window the band grows instead of leaving a
/// gap. Anchor the node to a point.
class HeightFit : public Visual {
 public:
  void Arrange() override;

  float height = 100;
  float maxScale = 1;
  /// 0 for no limit.
  float maxWidth = 0;

 protected:
  void OnCreate() override { Arrange(); }

  TEMPLATE_FIELDS(HeightFit, Visual, height, maxScale, maxWidth)
};

}  // namespace tindlewick
