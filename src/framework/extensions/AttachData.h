#pragma once

#include "framework/extensions/DataContaner.h"
#include "helpers/Absent.h"

namespace tindlewick {

/// Typed values by key, for the whole process: one map for each scope object, and one for no object. Nothing here ends
/// with its scope; call Destroy.
template <class K, class V, class Less = std::less<K>>
class AttachData {
 public:
  static void Attach(const K& key, V data, const Trackable* obj = nullptr) {
    if (!IsAbsent(key)) attaches[ScopeOf(obj)].insert_or_assign(key, std::move(data));
  }

  static V GetData(const K& key, const Trackable* obj = nullptr) {
    return HasKey(key, obj) ? attaches.at(ScopeOf(obj)).at(key) : V();
  }

  static bool HasKey(const K& key, const Trackable* obj = nullptr) {
    const auto scope = attaches.find(ScopeOf(obj));
    return !IsAbsent(key) && scope != attaches.end() && scope->second.contains(key);
  }

  static void Separate(const K& key, const Trackable* obj = nullptr) {
    if (HasKey(key, obj)) attaches.at(ScopeOf(obj)).erase(key);
  }

  static void Destroy(const Trackable* obj = nullptr) { attaches.erase(ScopeOf(obj)); }
  static void DestroyAll() { attaches.clear(); }

 private:
  /// A destroyed object is no object.
  static std::weak_ptr<const void> ScopeOf(const Trackable* obj) {
    return obj ? obj->Life() : std::weak_ptr<const void>();
  }

  static inline MapByObject<std::map<K, V, Less>> attaches;
};

/// AttachData with nodes as the keys.
template <class T>
class DTTAttach {
 public:
  static void Attach(const Node* obj, T data, const Trackable* refence = nullptr) {
    if (obj && !obj->IsDestroyed()) Store::Attach(obj->Life(), std::move(data), refence);
  }
  static bool HasKey(const Node* obj, const Trackable* refence = nullptr) {
    return obj && Store::HasKey(obj->Life(), refence);
  }
  static T GetData(const Node* obj, const Trackable* refence = nullptr) {
    return obj ? Store::GetData(obj->Life(), refence) : T();
  }
  static void Separate(const Node* obj, const Trackable* refence = nullptr) {
    if (obj) Store::Separate(obj->Life(), refence);
  }
  static void Destroy(const Trackable* refence = nullptr) { Store::Destroy(refence); }
  static void DestroyAll() { Store::DestroyAll(); }

 private:
  using Store = AttachData<std::weak_ptr<const void>, T, std::owner_less<>>;
};

}  // namespace tindlewick
