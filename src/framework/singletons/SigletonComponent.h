#pragma once

#include "engine/scene/World.h"

namespace tindlewick {

/// The base of a component that scenes place and code never creates. The first one stays across scenes, and the node
/// of any later one is destroyed before anything else on it has started: a scene that brings the services along
/// again starts none of them twice.
template <class T>
class SigletonComponent : public Component {
 public:
  /// Null while no scene has brought one.
  static T* instance() {
    if (!_instance) _instance = World::I().FindComponent<T>();
    return _instance;
  }

 protected:
  void OnCreate() override {
    if (!_instance) _instance = static_cast<T*>(this);
    if (_instance != this) {
      GetNode()->SetActive(false);
      return GetNode()->Destroy();
    }
    GetNode()->KeepAcrossScenes();
  }

 private:
  SigletonComponent() = default;
  friend T;

  static inline Handle<T> _instance;
};

}  // namespace tindlewick
