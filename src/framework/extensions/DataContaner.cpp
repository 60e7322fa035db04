/*
 * Finds the container component of a host, with a cache from node to container in front of the
 * component lookup.
 */
#include "framework/extensions/DataContaner.h"

namespace tindlewick {

MapByObject<AttachedValues>* DataContaner::GetContaner(Node* hostObject, bool isForce) {
  if (!hostObject || hostObject->IsDestroyed()) return nullptr;
  const auto known = _allContaner.find(hostObject);
  // The cache goes by bare address, so the handle is tested too: an entry whose container has died
  // must not answer.
  if (known != _allContaner.end() && known->second) return &known->second->_contaner;

  // The test is for more than 50, so the cache can reach 51 entries before a miss empties it.
  if (_allContaner.size() > _cacheMaxCount) ClearnCahce();
  DataContaner* const container = isForce ? hostObject->GetOrAdd<DataContaner>() : hostObject->Get<DataContaner>();
  if (!container) return nullptr;
  _allContaner[hostObject] = container;
  return &container->_contaner;
}

}  // namespace tindlewick
