#pragma once

#include <type_traits>

namespace tindlewick {

/// A type that can stand for "none": a pointer, a handle, an optional, a delegate and their like.
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_member_pointer_v<T> || requires(const T& value) {
  value.operator bool();
} || requires(const T& value) { value.operator->(); };

/// Whether `value` stands for "none". A number, a text or a lambda never does.
template <class T>
constexpr bool IsAbsent([[maybe_unused]] const T& value) {
  if constexpr (Nullable<T>) return !value;
  return std::is_null_pointer_v<T>;
}

}  // namespace tindlewick
