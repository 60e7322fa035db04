#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace tindlewick {

/// A component that has a say in how its node looks. Each frame, from the top of the tree down, the enabled ones of
/// an active node are asked these three things in turn; none of them may change the tree.
class Visual : public Component {
 public:
  /// Places its node or its node's children.
  virtual void Arrange() {}
  /// Changes what the node and its subtree are drawn and hit-tested with.
  virtual void Modify(DrawState& /*state*/) const {}
  virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) {}

  Visual* AsVisual() final { return this; }
};

}  // namespace tindlewick
