#pragma once

#include <memory>

namespace tindlewick {

/// Makes a facade's handler; `&HandlerCreator<T>::Create<Interface>` is an entry of the facade's table.
template <class T>
struct HandlerCreator {
  template <class Interface>
  static std::unique_ptr<Interface> Create() {
    return std::make_unique<T>();
  }
};

}  // namespace tindlewick
