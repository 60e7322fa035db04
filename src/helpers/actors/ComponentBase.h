#pragma once

#include "helpers/Describe.h"
#include "helpers/actors/IActor.h"

namespace tindlewick {

/// A component that knows its actor, from before `Awake` until after `OnDestroy`.
class ComponentBase : public IComponent {
 public:
  IActor* Actor() const { return actor; }

  void Awake() override {}
  void OnDestroy() override {}

 private:
  /// Only the manager calls these two, by name.
  void SetActor(IActor* owner) { actor = owner; }
  void ClearnActor() { actor = nullptr; }

  Handle<IActor> actor;

  BOOST_DESCRIBE_CLASS(ComponentBase, (), (), (), (SetActor, ClearnActor))
};

}  // namespace tindlewick
