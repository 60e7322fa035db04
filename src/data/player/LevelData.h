#pragma once

#include <map>
#include <type_traits>

#include "data/DeferredSave.h"
#include "data/player/PJSwapValue.h"
#include "data/stores/StoredJson.h"

/// A value for each level, kept in the account data under a key of the caller's. A key is used with one type only; an
/// empty key, like a null map, holds nothing and takes nothing. Slow to compile: include it from source files only.
namespace tindlewick::PDM {

/// Stands for `PJSwapValue::PlayLevel`.
inline constexpr int kCurrentLevel = -1;

template <class T>
using LevelMap = std::map<int, T>;

namespace detail {

inline int LevelOf(int level) { return level == kCurrentLevel ? PJSwapValue::PlayLevel : level; }

template <class T>
struct StoredLevels {
  explicit StoredLevels(const std::string& key)
      : levels(StoredJson::Load<LevelMap<T>>(key).value_or(LevelMap<T>())),
        save([key] { StoredJson::Store(key, Find(key)->levels); }) {}

  static StoredLevels* Find(const std::string& key) {
    static std::map<std::string, StoredLevels> playerLevelDataCache;
    return key.empty() ? nullptr : &playerLevelDataCache.try_emplace(key, key).first->second;
  }

  LevelMap<T> levels;
  DeferredSave save;
};

}  // namespace detail

// On a map of the caller's.

template <class T>
T GetLevelData(const LevelMap<T>* map, int level = kCurrentLevel, std::type_identity_t<T> defaultValue = {}) {
  if (!map) return defaultValue;
  const auto found = map->find(detail::LevelOf(level));
  return found == map->end() ? defaultValue : found->second;
}

template <class T>
T TryGetLevelData(const LevelMap<T>* map, std::type_identity_t<T> defaultValue, int level = kCurrentLevel) {
  return GetLevelData(map, level, std::move(defaultValue));
}

template <class T, std::invocable<T> Update>
void UpdateLevelData(LevelMap<T>* map, int level, Update update, std::type_identity_t<T> defaultValue) {
  if (map) (*map)[detail::LevelOf(level)] = update(GetLevelData(map, level, std::move(defaultValue)));
}

template <class T, std::invocable<T> Update>
void UpdateLevelData(LevelMap<T>* map, Update update, int level = kCurrentLevel) {
  UpdateLevelData(map, level, std::move(update), T());
}

template <class T, std::invocable<T> Update>
void TryUpdateLevelData(LevelMap<T>* map, Update update, std::type_identity_t<T> defaultValue,
                        int level = kCurrentLevel) {
  UpdateLevelData(map, level, std::move(update), std::move(defaultValue));
}

// On the stored map of a key. A change is saved in the next frame.

template <class T, std::invocable<T> Update>
void UpdateLevelData(const std::string& key, int level, Update update, T defaultValue) {
  auto* stored = detail::StoredLevels<T>::Find(key);
  if (!stored) return;
  UpdateLevelData(&stored->levels, level, std::move(update), std::move(defaultValue));
  stored->save.Request();
}

template <class T, std::invocable<T> Update>
void UpdateLevelData(const std::string& key, Update update, int level = kCurrentLevel) {
  UpdateLevelData(key, level, std::move(update), T());
}

template <class T, std::invocable<T> Update>
void TryUpdateLevelData(const std::string& key, Update update, T defaultValue, int level = kCurrentLevel) {
  UpdateLevelData(key, level, std::move(update), std::move(defaultValue));
}

template <class T>
void SetLevelData(const std::string& key, int level, const T& value) {
  UpdateLevelData<T>(
      key, [&](const T&) { return value; }, level);
}

template <class T>
void SetLevelData(const std::string& key, const T& value) {
  SetLevelData(key, kCurrentLevel, value);
}

/// With `noIsSet`, a level that has no value is given the default.
template <class T>
T GetLevelData(const std::string& key, int level = kCurrentLevel, T defaultValue = {}, bool noIsSet = false) {
  const auto* stored = detail::StoredLevels<T>::Find(key);
  if (!stored) return defaultValue;
  if (noIsSet && !stored->levels.contains(detail::LevelOf(level))) SetLevelData(key, level, defaultValue);
  return GetLevelData(&stored->levels, level, std::move(defaultValue));
}

template <class T>
T TryGetLevelData(const std::string& key, T defaultValue, int level = kCurrentLevel) {
  return GetLevelData(key, level, std::move(defaultValue));
}

template <class T>
T TryGetLevelDataIfNoSet(const std::string& key, T defaultValue, int level = kCurrentLevel) {
  return GetLevelData(key, level, std::move(defaultValue), true);
}

}  // namespace tindlewick::PDM
