#pragma once

#include <vector>

#include "engine/draw/Visual.h"

namespace tindlewick {

/// Goes through the active nodes from the back of the screen to its front. Drawing and hit-testing share it, so what
/// is seen on top is what a tap reaches.
class SceneWalk {
 public:
  /// Lays out and draws `root` and its subtree; `view` carries the space of its parent onto the list's screen.
  void Draw(Node& root, DrawList& list, const Affine& view = {});
  /// The nodes that take a tap at that point of the screen, nearest first.
  std::vector<Node*> NodesAt(Node& root, Vec2 screenSize, Vec2 point);

 private:
  struct Lifted {
    Node* node;
    DrawState state;
  };

  template <class Visitor>
  void Run(Node& root, const DrawState& outer, Visitor& visitor);
  template <class Visitor>
  void Enter(Node& node, const DrawState& outer, Visitor& visitor);
  template <class Visitor>
  void Visit(Node& node, const DrawState& state, Visitor& visitor);

  std::vector<Lifted> lifted_;
};

}  // namespace tindlewick
