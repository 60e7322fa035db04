#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Copies of one template, made ahead of use. A copy is free while it is not active in the scene.
class ScreenObjectPool : public Component {
 public:
  /// The first free copy, for the caller to activate; or else, with `willGrow`, a new one as the template makes it.
  Node* GetPooledObject();

  Handle<Node> pooledObject;
  /// The copies to make at creation; it counts later ones too.
  int amount = 0;
  bool willGrow = false;
  /// The parent of the copies; optional.
  Handle<Node> holderObject;

 protected:
  void OnCreate() override;

 private:
  Node* AddCopy();

  std::vector<Handle<Node>> pooledObjects;

  TEMPLATE_FIELDS(ScreenObjectPool, Component, pooledObject, amount, willGrow, holderObject)
};

}  // namespace tindlewick
