#pragma once

#include "helpers/FunHelper.h"
#include "helpers/actors/IActor.h"

namespace tindlewick {

/// Holds the components of many actors, and runs them when its owner calls `ExeUpdate`.
class ICompentManager {
 public:
  virtual ~ICompentManager() = default;

  /// The actor's component of that class, made and woken first if it has none. Null without an actor.
  virtual IComponent* AddComponent(IActor* actor, const ComponentType& type) = 0;
  virtual IComponent* GetComponent(IActor* actor, const ComponentType& type) = 0;
  /// Always true. A component that was never started still gets its `Start` in the next round.
  virtual bool RemoveComponent(IActor* actor, const ComponentType& type) = 0;
  /// Unlike `RemoveComponent`, it calls no `OnDestroy`.
  virtual void RemoveAllCompoent(IActor* actor) = 0;
  /// Starts the new components, then updates all. A component's exception goes to `handler`, and the round goes on.
  virtual void ExeUpdate(const ExceptionHandler& handler) = 0;
};

}  // namespace tindlewick
