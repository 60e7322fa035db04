#pragma once

#include <optional>

#include "engine/draw/Visual.h"

namespace tindlewick {

/// Makes its top node fill the screen and scales it, so that screens are laid out in units of one reference size.
class Canvas : public Visual {
 public:
  void Arrange() override;
  void Modify(DrawState& state) const override;

  Vec2 referenceSize{1334, 750};
  /// 0 keeps the reference width and 1 the reference height. Without it the whole reference size always fits, and
  /// the canvas grows along the other axis.
  std::optional<float> matchWidthOrHeight;

 protected:
  void OnCreate() override { Arrange(); }
  void OnUpdate() override { Arrange(); }

  TEMPLATE_FIELDS(Canvas, Visual, referenceSize, matchWidthOrHeight)
};

}  // namespace tindlewick
