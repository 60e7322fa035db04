#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/singletons/SingleSysObj.h"

namespace tindlewick {

/// Tells which one of a kind of component is the current one, such as the top bar. Main thread only.
class SingleInstanceManager : public SingleSysObj<SingleInstanceManager> {
 public:
  template <std::derived_from<Component> T>
  void AddInstance(T* instance) {
    Add(typeid(T), instance);
  }

  /// Takes it off the list; it destroys nothing.
  template <std::derived_from<Component> T>
  void DestroyInstance(T* instance) {
    if (instance) Purge(typeid(T), instance);
  }

  /// The last on T's list. One that died without DestroyInstance gives null until the list next changes.
  template <std::derived_from<Component> T>
  T* GetInstance() {
    const std::vector<Handle<Component>>& instances = _cacheInstance[typeid(T)];
    return instances.empty() ? nullptr : static_cast<T*>(instances.back().Get());
  }

 private:
  void Add(std::type_index type, Component* instance);
  /// Removes the dead, and `leaving` if given.
  void Purge(std::type_index type, const Component* leaving);

  std::map<std::type_index, std::vector<Handle<Component>>> _cacheInstance;
};

}  // namespace tindlewick
