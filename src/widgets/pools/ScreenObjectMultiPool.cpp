/*
 * Fills a list with inactive copies at creation and later scans it for one that fits. Nothing else
 * marks a copy as taken, so until the caller activates it, the next request can return the same
 * one.
 */
#include "widgets/pools/ScreenObjectMultiPool.h"

#include "engine/platform/Log.h"
#include "helpers/RandomHelper.h"

namespace tindlewick {

Node* ScreenObjectMultiPool::GetPooledObject(int id) {
  for (const Copy& copy : pooledObjects) {
    // Ids count from 1, hence the - 1. Copies with weight 0 are given only for their own id.
    const bool fits = id == kAny ? objectsToPool.at(copy.id - 1).propabilityRatio != 0 : copy.id == id;
    if (fits && copy.node && !copy.node->IsActiveInHierarchy()) return copy.node;
  }
  Node* const grown = willGrow ? AddCopy(id) : nullptr;
  if (grown) ++amount;
  return grown;
}

void ScreenObjectMultiPool::OnCreate() {
  for (int i = 0; i < amount; ++i) {
    Node* const copy = AddCopy(kAny);
    // No weight is positive, so further tries would only log the same error.
    if (!copy) return;
    copy->SetActive(false);
  }
}

int ScreenObjectMultiPool::RandomId() const {
  std::vector<int> reached;
  reached.reserve(objectsToPool.size());
  int total = 0;
  for (const auto& entry : objectsToPool) reached.push_back(total += std::max(entry.propabilityRatio, 0));
  if (total == 0) return kAny;
  // Weights 1, 0 and 3 give the sums 1, 1 and 4: a draw of 0 gives id 1, and a draw of 1 gives id
  // 3, passing over the weight of 0.
  return static_cast<int>(std::ranges::upper_bound(reached, RandomHelper::Random(0, total)) - reached.begin()) + 1;
}

Node* ScreenObjectMultiPool::AddCopy(int id) {
  const int chosen = id == kAny ? RandomId() : id;
  if (chosen < 1 || chosen > std::ssize(objectsToPool)) {
    Log::Error("The pool " + GetNode()->Path() + " has no template for the id " + std::to_string(id));
    return nullptr;
  }
  Node* const copy = objectsToPool[chosen - 1].templateObject->Instantiate(holderObject);
  const auto namesake =
      std::ranges::find(objectsToPool, copy->name, [](const auto& entry) { return entry.templateObject->name; });
  // If templates 1 and 3 share a name, a copy of 3 gets id 1. If no template has the copy's name,
  // the search ends one past the last id, and min keeps the chosen one.
  pooledObjects.push_back({std::min(chosen, static_cast<int>(namesake - objectsToPool.begin()) + 1), copy});
  return copy;
}

}  // namespace tindlewick
