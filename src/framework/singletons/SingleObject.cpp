#include "framework/singletons/SingleObject.h"

namespace tindlewick {

// While the holder is being destroyed it is still found. A service added then runs no hook and goes with it, so
// services that call each other from their last hooks cannot keep a quit from ending.
Node* ServiceHolder() {
  constexpr const char* kName = "[GameManager]";
  if (Node* holder = World::I().FindNode(kName)) return holder;
  Node* const holder = Node::Create(kName);
  holder->KeepAcrossScenes();
  return holder;
}

}  // namespace tindlewick
