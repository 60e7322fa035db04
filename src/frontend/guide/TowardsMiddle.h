#pragma once

#include <optional>

#include "engine/draw/Visual.h"

namespace tindlewick {

/// Keeps its node on the side of its parent that faces the middle of the screen. The node is placed as for a parent
/// right of the middle, and mirrored while the parent lies left of it: so a pointer on DEAL stays clear of the
/// readout beside the button in either hand's layout.
class TowardsMiddle : public Visual {
 public:
  void Arrange() override;

 private:
  /// The placement of the template, taken in the first frame.
  std::optional<Placement> rightOfMiddle_;

  TEMPLATE_FIELDS(TowardsMiddle, Visual)
};

}  // namespace tindlewick
