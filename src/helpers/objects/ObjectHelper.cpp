#include "helpers/objects/ObjectHelper.h"

#include <deque>
#include <map>
#include <mutex>
#include <typeindex>

namespace tindlewick::ObjectHelper::detail {
namespace {

using PoolKey = std::pair<std::type_index, std::string>;

std::mutex poolMutex;
std::map<PoolKey, std::deque<std::any>> objectPools;

}  // namespace

std::any TakeFromPool(const std::type_info& type, std::string_view key) {
  const std::scoped_lock lock(poolMutex);
  const auto pool = objectPools.find(PoolKey(type, key));
  if (pool == objectPools.end() || pool->second.empty()) return {};
  std::any oldest = std::move(pool->second.front());
  pool->second.pop_front();
  return oldest;
}

void AddToPool(const std::type_info& type, std::string_view key, std::any obj) {
  const std::scoped_lock lock(poolMutex);
  objectPools[PoolKey(type, key)].push_back(std::move(obj));
}

void RemovePool(const std::type_info& type, std::string_view key) {
  // Freed after the lock is released: the objects' destructors may use the pools.
  decltype(objectPools)::node_type removed;
  const std::scoped_lock lock(poolMutex);
  removed = objectPools.extract(PoolKey(type, key));
}

}  // namespace tindlewick::ObjectHelper::detail
