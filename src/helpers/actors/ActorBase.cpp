#include "helpers/actors/ActorBase.h"

namespace tindlewick {

IComponent* ActorBase::AddComponent(const ComponentType& type) {
  ICompentManager* const manager = CompentManager();
  return manager ? manager->AddComponent(this, type) : nullptr;
}

IComponent* ActorBase::GetComponent(const ComponentType& type) {
  ICompentManager* const manager = CompentManager();
  return manager ? manager->GetComponent(this, type) : nullptr;
}

bool ActorBase::RemoveComponent(const ComponentType& type) {
  ICompentManager* const manager = CompentManager();
  return !manager || manager->RemoveComponent(this, type);
}

void ActorBase::RemoveAllCompoent() {
  if (ICompentManager* const manager = CompentManager()) manager->RemoveAllCompoent(this);
}

}  // namespace tindlewick
