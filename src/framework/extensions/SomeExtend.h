#pragma once

#include <utility>

#include "helpers/Absent.h"

namespace tindlewick::SomeExtend {

/// Calls a callback that may be empty; what it throws passes to the caller. A Delegate does the same by itself.
template <class Callback, class... Args>
void MyInvoke(const Callback& callback, Args&&... args) {
  if (!IsAbsent(callback)) callback(std::forward<Args>(args)...);
}

}  // namespace tindlewick::SomeExtend
