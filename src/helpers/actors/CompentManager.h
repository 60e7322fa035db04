#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "helpers/actors/ICompentManager.h"

namespace tindlewick {

/// An actor that is destroyed while it has components loses them as by `RemoveAllCompoent`.
class CompentManager : public ICompentManager {
 public:
  IComponent* AddComponent(IActor* actor, const ComponentType& type) override;
  IComponent* GetComponent(IActor* actor, const ComponentType& type) override;
  bool RemoveComponent(IActor* actor, const ComponentType& type) override;
  void RemoveAllCompoent(IActor* actor) override;
  void ExeUpdate(const ExceptionHandler& handler) override;

 private:
  /// Shared, so that a component survives removing itself in the middle of its own call.
  using Component = std::shared_ptr<IComponent>;
  /// An actor's life, not its address: a later actor may get a dead one's.
  using ActorKey = std::weak_ptr<const void>;

  Component Find(const IActor* actor, const ComponentType& type) const;
  void Detach(const Component& component);
  void DropActor(const ActorKey& key);

  std::map<ActorKey, std::vector<Component>, std::owner_less<>> allCompents;
  std::vector<std::shared_ptr<IUpdate>> updateCompents;
  std::deque<std::shared_ptr<IStart>> startCompents;
};

}  // namespace tindlewick
