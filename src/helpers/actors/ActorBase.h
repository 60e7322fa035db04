#pragma once

#include "helpers/actors/ICompentManager.h"

namespace tindlewick {

/// An actor that leaves everything to its manager, and has no components while it has none.
class ActorBase : public IActor {
 public:
  using IActor::AddComponent;
  using IActor::GetComponent;
  using IActor::RemoveComponent;

  IComponent* AddComponent(const ComponentType& type) override;
  IComponent* GetComponent(const ComponentType& type) override;
  bool RemoveComponent(const ComponentType& type) override;
  void RemoveAllCompoent() override;

  virtual ICompentManager* CompentManager() = 0;
};

}  // namespace tindlewick
