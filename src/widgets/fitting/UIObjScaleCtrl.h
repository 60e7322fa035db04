#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Notes the sizes in its subtree, and a scale for them. It changes nothing on the screen.
class UIObjScaleCtrl : public Component {
 public:
  void DoScale(float scale) { _nowScale = scale; }

  std::vector<Handle<Node>> _childObjects;
  std::vector<Vec2> _childsStartSize;
  float _nowScale = 1;

 protected:
  void OnStart() override {
    for (Node* node : GetNode()->Subtree()) {
      _childObjects.emplace_back(node);
      _childsStartSize.push_back(node->Size());
    }
  }

  TEMPLATE_FIELDS(UIObjScaleCtrl, Component, _nowScale, DoScale)
};

}  // namespace tindlewick
