/*
 * Checks templates, supplies item nodes and places them along one axis; the parent's own children
 * serve as the pool, so a list that is built again takes up its earlier nodes.
 */
#include "widgets/scroll/ScrollItems.h"

#include "engine/platform/Log.h"

namespace tindlewick::ScrollItems {

bool CheckTemplate(const Node* itemTemplate, int axis) {
  if (itemTemplate && itemTemplate->Size()[axis] > 0) return true;
  Log::Error(itemTemplate ? "The item template " + itemTemplate->name + " has no length."
                          : "The item template or the scroll view is missing.");
  return false;
}

std::vector<Node*> Provide(Node& parent, const Node& itemTemplate, int count) {
  while (parent.ChildCount() < count) itemTemplate.Instantiate(&parent);
  std::vector<Node*> items;
  for (Node* child : parent.Children()) {
    const bool isNeeded = std::ssize(items) < count;
    // With 6 children and a count of 4, the last two are switched off but kept, and a later count
    // of 6 brings them back.
    child->SetActive(isNeeded);
    if (isNeeded) items.push_back(child);
  }
  return items;
}

void Place(Node& item, int axis, float position) {
  Vec2 local = item.LocalPosition();
  local[axis] = position;
  item.SetLocalPosition(local);
}

}  // namespace tindlewick::ScrollItems
