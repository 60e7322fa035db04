/*
 * Keeps a list of handles for each component type, in order of arrival, and clears out dead ones
 * whenever it changes.
 */
#include "framework/singletons/SingleInstanceManager.h"

#include "helpers/CollectionsHelper.h"

namespace tindlewick {

void SingleInstanceManager::Add(std::type_index type, Component* instance) {
  if (!instance || instance->IsDestroyed()) return;
  _cacheInstance[type].emplace_back(instance);
  // Null matches only dead handles, so the new entry stays last.
  Purge(type, nullptr);
}

void SingleInstanceManager::Purge(std::type_index type, const Component* leaving) {
  CollectionsHelper::RemoveBy(_cacheInstance[type],
                              [leaving](int, const Component* entry) { return !entry || entry == leaving; });
}

}  // namespace tindlewick
