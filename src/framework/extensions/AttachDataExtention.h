#pragma once

#include <string_view>

#include "framework/Util.h"
#include "framework/extensions/DataContaner.h"

namespace tindlewick {

/// The scope of attached data: a node, or a component that stands for its node.
struct DataHost {
  DataHost(std::nullptr_t = nullptr) {}
  DataHost(Node* host) : node(host) {}
  DataHost(const Component* host) : node(host && !host->IsDestroyed() ? host->GetNode() : nullptr) {}
  template <class T>
  DataHost(const Handle<T>& host) : DataHost(host.Get()) {}

  Node* node = nullptr;
};

/// Hangs values on a node under short keys. They live as long as the host, which is the node itself unless another is
/// given. Without a node, a host or a key, writes do nothing and reads give the default. A value is read as exactly
/// the type that was stored; any other is logged and gives the default.
namespace AttachDataExtention {

/// Made on first use; null when the node or the host is gone.
AttachedValues* GetContaner(Node* obj, DataHost host);

namespace detail {

std::any* Find(Node* obj, DataHost host, std::string_view key);
void Store(Node* obj, DataHost host, std::string_view key, std::any data);

/// A stored `nullptr` is the none of any type that has one.
template <class T>
T Unbox(const std::any& value) {
  if constexpr (std::convertible_to<std::nullptr_t, T> && !std::convertible_to<T, std::string_view>) {
    if (value.type() == typeid(nullptr)) return nullptr;
  }
  return std::any_cast<T>(value);
}

}  // namespace detail

template <class T>
void AddData(Node* obj, DataHost host, std::string_view key, T data) {
  detail::Store(obj, host, key, std::move(data));
}
template <class T>
void AddData(Node* obj, std::string_view key, T data) {
  AddData(obj, obj, key, std::move(data));
}

template <class T>
T GetData(Node* obj, DataHost host, std::string_view key, T defaultValue = T()) {
  try {
    if (const std::any* value = detail::Find(obj, host, key)) return detail::Unbox<T>(*value);
  } catch (const std::bad_any_cast& error) {
    Util::LogException(std::string(key) + ": " + error.what());
  }
  return defaultValue;
}
template <class T>
T GetData(Node* obj, std::string_view key, T defaultValue = T()) {
  return GetData<T>(obj, obj, key, std::move(defaultValue));
}

/// Stores `seter(current)`. A failure is logged and leaves the value as it was.
template <class T, std::invocable<T> Setter>
void UpdateData(Node* obj, DataHost host, std::string_view key, Setter seter, T defaultValue = T()) {
  if (key.empty() || !GetContaner(obj, host)) return;
  try {
    const std::any* const value = detail::Find(obj, host, key);
    AddData<T>(obj, host, key, seter(value ? detail::Unbox<T>(*value) : std::move(defaultValue)));
  } catch (const std::exception& error) {
    Util::LogException(std::string(key) + ": " + error.what());
  }
}
template <class T, std::invocable<T> Setter>
void UpdateData(Node* obj, std::string_view key, Setter seter) {
  UpdateData<T>(obj, obj, key, std::move(seter));
}

void RemoveData(Node* obj, DataHost host, std::string_view key);
inline void RemoveData(Node* obj, std::string_view key) { RemoveData(obj, obj, key); }

inline bool HasData(Node* obj, DataHost host, std::string_view key) { return detail::Find(obj, host, key) != nullptr; }
inline bool HasData(Node* obj, std::string_view key) { return HasData(obj, obj, key); }

}  // namespace AttachDataExtention
}  // namespace tindlewick
