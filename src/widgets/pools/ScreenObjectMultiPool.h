#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

struct ScreenObjectPoolPropability {
  Handle<Node> templateObject;
  /// Its weight when a template is chosen at random; 0 or less for never.
  int propabilityRatio = 0;
};
BOOST_DESCRIBE_STRUCT(ScreenObjectPoolPropability, (), (templateObject, propabilityRatio))

/// Copies of several templates, chosen by weight. A copy's id is the position, from 1, of the first template of its
/// name, and it is free while it is not active in the scene.
class ScreenObjectMultiPool : public Component {
 public:
  /// Asks for any template whose weight is not 0.
  static constexpr int kAny = 0;

  /// The first such free copy, for the caller to activate; or else, with `willGrow`, a new one as the template makes
  /// it. When there is no such template it logs an error and gives null.
  Node* GetPooledObject(int id = kAny);

  std::vector<ScreenObjectPoolPropability> objectsToPool;
  /// The copies to make at creation; it counts later ones too.
  int amount = 0;
  bool willGrow = false;
  /// The parent of the copies; optional.
  Handle<Node> holderObject;

 protected:
  void OnCreate() override;

 private:
  struct Copy {
    int id;
    Handle<Node> node;
  };

  /// `kAny` when no weight is positive.
  int RandomId() const;
  Node* AddCopy(int id);

  std::vector<Copy> pooledObjects;

  TEMPLATE_FIELDS(ScreenObjectMultiPool, Component, objectsToPool, amount, willGrow, holderObject)
};

}  // namespace tindlewick
