#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

/// Small helpers of the socket client's callers.
namespace tindlewick::NetWorkExtent {

/// Whether the reply is a MessageItem of state 1; false for an empty or malformed text.
bool IsNetSucceed(std::string_view json);

/// Removes the first element that matches `n` (by the predicate, or else by equality), or appends `n` when none does.
/// A missing list is left alone.
template <class T>
void HR_NA(std::vector<T>* src, const T& n, const std::function<bool(int index, const T& item)>& predicate = {}) {
  if (!src) return;
  auto match = src->end();
  if (predicate) {
    for (std::size_t index = 0; index < src->size() && match == src->end(); ++index) {
      if (predicate(static_cast<int>(index), (*src)[index])) match = src->begin() + static_cast<std::ptrdiff_t>(index);
    }
  } else {
    match = std::ranges::find(*src, n);
  }
  if (match != src->end()) {
    src->erase(match);
  } else {
    src->push_back(n);
  }
}

}  // namespace tindlewick::NetWorkExtent
