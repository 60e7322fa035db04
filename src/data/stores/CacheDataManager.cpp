/*
 * Holds objects in a map, with a list of the same keys that lets the per-frame check step through
 * them one at a time. Map and list must change together, because the check looks up each listed
 * key with at(), which throws for a missing one.
 */
#include "data/stores/CacheDataManager.h"

#include "helpers/DateTime.h"

namespace tindlewick {

void CacheDataManager::Cache(const std::string& key, std::any obj, double outTime, bool isResetTime) {
  if (key.empty()) return;
  const auto [found, isNew] = _cacheObjects.try_emplace(key);
  CacheObject& entry = found->second;
  entry.obj = std::move(obj);
  if (isNew || isResetTime) entry.addTime = DateTime::Now().Ticks();
  if (!isNew) return;
  entry.outTime = outTime * TimeSpan::kTicksPerSecond;
  _cacheKeys.push_back(key);
}

std::any CacheDataManager::GetCacheObj(const std::string& key, std::any defaultValue) const {
  const auto found = _cacheObjects.find(key);
  return found == _cacheObjects.end() ? defaultValue : found->second.obj;
}

void CacheDataManager::Opration(const std::string& key, const Delegate<std::any(std::any)>& function) {
  if (!function || !ExitsKey(key)) return;
  std::any result = function(GetCacheObj(key));
  // The function may itself have removed the key; operator[] would then create an entry that the
  // key list does not know.
  if (ExitsKey(key)) _cacheObjects[key].obj = std::move(result);
}

// The key is taken by value because OnUpdate passes a reference into _cacheKeys, whose strings
// move during the erase.
void CacheDataManager::RemoveBykey(std::string key) {
  _cacheObjects.erase(key);
  std::erase(_cacheKeys, key);
}

void CacheDataManager::Clearn() {
  _cacheObjects.clear();
  _cacheKeys.clear();
}

void CacheDataManager::OnUpdate() {
  if (_cacheKeys.empty()) return;
  // The list may have shrunk since the last call: index 5 with 3 keys becomes 2.
  _nowCheckIndex %= _cacheKeys.size();
  const std::string& key = _cacheKeys[_nowCheckIndex++];
  const CacheObject& entry = _cacheObjects.at(key);
  const auto age = static_cast<double>(DateTime::Now().Ticks() - entry.addTime);
  if (entry.outTime > 0 && age >= entry.outTime) RemoveBykey(key);
}

}  // namespace tindlewick
