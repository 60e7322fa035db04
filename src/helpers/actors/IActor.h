#pragma once

#include "helpers/actors/IComponent.h"

namespace tindlewick {

/// An object made of components, at most one of each class.
class IActor : public Trackable {
 public:
  virtual ~IActor() = default;

  virtual IComponent* AddComponent(const ComponentType& type) = 0;
  virtual IComponent* GetComponent(const ComponentType& type) = 0;
  virtual void RemoveAllCompoent() = 0;
  virtual bool RemoveComponent(const ComponentType& type) = 0;

  template <class T>
  T* AddComponent() {
    return dynamic_cast<T*>(AddComponent(ComponentType::Of<T>()));
  }
  template <class T>
  T* GetComponent() {
    return dynamic_cast<T*>(GetComponent(ComponentType::Of<T>()));
  }
  template <class T>
  bool RemoveComponent() {
    return RemoveComponent(ComponentType::Of<T>());
  }
};

}  // namespace tindlewick
