#pragma once

#include "engine/draw/Visual.h"

namespace tindlewick {

/// Keeps its node exactly on a control of a screen below, at any window shape and in either hand's layout.
class CoverControl : public Visual {
 public:
  void Arrange() override;

  /// Paths from the UI root; the first that is on show counts.
  std::vector<std::string> control;
  /// Covers this child of the control instead, unless it is -1.
  int child = -1;

  TEMPLATE_FIELDS(CoverControl, Visual, control, child)
};

}  // namespace tindlewick
