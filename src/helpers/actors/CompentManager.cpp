#include "helpers/actors/CompentManager.h"

#include <stdexcept>

#include "helpers/CollectionsHelper.h"
#include "helpers/actors/ComponentBase.h"
#include "helpers/objects/ObjectHelper.h"

namespace tindlewick {

IComponent* CompentManager::AddComponent(IActor* actor, const ComponentType& type) {
  if (!actor) return nullptr;
  if (const Component existing = Find(actor, type)) return existing.get();

  auto* const creater = dynamic_cast<IComponentCreater*>(actor);
  const Component component = creater ? creater->CreateComponent(type) : type.create();
  if (!component) throw std::logic_error("cannot make a " + TypeName(type.id));

  const ActorKey key = actor->Life();
  if (auto* base = dynamic_cast<ComponentBase*>(component.get()))
    ObjectHelper::CallPrivateMethod(*base, "SetActor", actor);
  component->Awake();
  allCompents[key].push_back(component);
  if (auto starter = std::dynamic_pointer_cast<IStart>(component)) startCompents.push_back(std::move(starter));
  if (auto updater = std::dynamic_pointer_cast<IUpdate>(component)) updateCompents.push_back(std::move(updater));
  return component.get();
}

IComponent* CompentManager::GetComponent(IActor* actor, const ComponentType& type) { return Find(actor, type).get(); }

bool CompentManager::RemoveComponent(IActor* actor, const ComponentType& type) {
  const Component component = Find(actor, type);
  if (!component) return true;

  const auto entry = allCompents.find(actor->Life());
  std::erase(entry->second, component);
  if (entry->second.empty()) allCompents.erase(entry);
  component->OnDestroy();
  Detach(component);
  return true;
}

void CompentManager::RemoveAllCompoent(IActor* actor) {
  if (actor) DropActor(actor->Life());
}

void CompentManager::ExeUpdate(const ExceptionHandler& handler) {
  std::vector<ActorKey> dead;
  for (const auto& [key, components] : allCompents) {
    if (key.expired()) dead.push_back(key);
  }
  for (const ActorKey& key : dead) DropActor(key);

  while (const std::shared_ptr<IStart> starter = CollectionsHelper::PopHead(startCompents)) {
    FunHelper::Try([&] { starter->Start(); }, handler);
  }
  CollectionsHelper::Operation(updateCompents, [&](int, std::shared_ptr<IUpdate> updater) {
    FunHelper::Try([&] { updater->Update(); }, handler);
  });
}

CompentManager::Component CompentManager::Find(const IActor* actor, const ComponentType& type) const {
  const auto entry = actor ? allCompents.find(actor->Life()) : allCompents.end();
  if (entry == allCompents.end()) return nullptr;
  const auto found = std::ranges::find_if(entry->second, [&](const Component& one) { return type.matches(*one); });
  return found == entry->second.end() ? nullptr : *found;
}

void CompentManager::Detach(const Component& component) {
  std::erase(updateCompents, std::dynamic_pointer_cast<IUpdate>(component));
  if (auto* base = dynamic_cast<ComponentBase*>(component.get())) ObjectHelper::CallPrivateMethod(*base, "ClearnActor");
}

void CompentManager::DropActor(const ActorKey& key) {
  const auto entry = allCompents.extract(key);
  if (!entry) return;
  for (const Component& component : entry.mapped()) Detach(component);
}

}  // namespace tindlewick
