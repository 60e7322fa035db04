#pragma once

#include "engine/scene/World.h"

namespace tindlewick {

/// "[GameManager]", the node that carries the services across scenes; made on first use.
Node* ServiceHolder();

/// The base of a service that needs the frame, routines or nodes of its own: `class Shop : public SingleObject<Shop>`.
/// Main thread only.
template <class T>
class SingleObject : public Component {
 public:
  /// The one placed in the scene, or else a new one on the holder. One that was destroyed is replaced.
  static T& I() {
    static Handle<T> i;
    if (!i) i = World::I().FindComponent<T>();
    if (!i) i = ServiceHolder()->Add<T>();
    // Live by now. Destructors that leave a service's lists call this, so the handle's own check, which throws, is
    // left out.
    return *i.Get();
  }

 private:
  SingleObject() = default;
  friend T;
};

}  // namespace tindlewick
