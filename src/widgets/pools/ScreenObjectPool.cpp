/*
 * Scans for an inactive copy before it grows; two requests in a row can return the same node
 * unless the caller activates it in between.
 */
#include "widgets/pools/ScreenObjectPool.h"

namespace tindlewick {

Node* ScreenObjectPool::GetPooledObject() {
  for (Node* copy : pooledObjects) {
    if (copy && !copy->IsActiveInHierarchy()) return copy;
  }
  if (!willGrow) return nullptr;
  ++amount;
  return AddCopy();
}

void ScreenObjectPool::OnCreate() {
  for (int i = 0; i < amount; ++i) AddCopy()->SetActive(false);
}

Node* ScreenObjectPool::AddCopy() { return pooledObjects.emplace_back(pooledObject->Instantiate(holderObject)); }

}  // namespace tindlewick
