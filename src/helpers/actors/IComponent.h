#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "helpers/Handle.h"

namespace tindlewick {

/// A part of a plain object that is composed without the engine. Its manager owns it; others hold handles.
class IComponent : public Trackable {
 public:
  virtual ~IComponent() = default;
  virtual void Awake() = 0;
  virtual void OnDestroy() = 0;
};

/// For a component that wants a call before its first round of updates.
class IStart {
 public:
  virtual ~IStart() = default;
  virtual void Start() = 0;
};

/// For a component that wants a call in every round.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void Update() = 0;
};

/// A component class as a value, since a virtual function cannot be a template.
struct ComponentType {
  template <class T>
  static ComponentType Of() {
    return {typeid(T), [](const IComponent& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            []() -> std::unique_ptr<IComponent> {
              if constexpr (std::derived_from<T, IComponent> && std::default_initializable<T>) {
                return std::make_unique<T>();
              }
              return nullptr;
            }};
  }

  const std::type_info& id;
  /// Whether a component is of this class, or of one derived from it.
  bool (*matches)(const IComponent&);
  /// Null for a class without a default constructor.
  std::unique_ptr<IComponent> (*create)();
};

/// For an actor that builds its own components.
class IComponentCreater {
 public:
  virtual ~IComponentCreater() = default;
  virtual std::unique_ptr<IComponent> CreateComponent(const ComponentType& type) = 0;
};

}  // namespace tindlewick
