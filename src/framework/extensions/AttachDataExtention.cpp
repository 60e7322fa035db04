/*
 * Reaches a value in two steps: the host's DataContaner holds a map for each node, and that map
 * holds the values by key. Reads, writes and removals all go through GetContaner, so even a read
 * that finds nothing leaves a container and an empty map behind.
 */
#include "framework/extensions/AttachDataExtention.h"

namespace tindlewick::AttachDataExtention {

AttachedValues* GetContaner(Node* obj, DataHost host) {
  if (!obj || obj->IsDestroyed()) return nullptr;
  MapByObject<AttachedValues>* const container = DataContaner::GetContaner(host.node, true);
  return container ? &(*container)[obj->Life()] : nullptr;
}

std::any* detail::Find(Node* obj, DataHost host, std::string_view key) {
  AttachedValues* const values = key.empty() ? nullptr : GetContaner(obj, host);
  if (!values) return nullptr;
  const auto entry = values->find(key);
  return entry == values->end() ? nullptr : &entry->second;
}

void detail::Store(Node* obj, DataHost host, std::string_view key, std::any data) {
  if (key.empty()) return;
  if (AttachedValues* values = GetContaner(obj, host)) values->insert_or_assign(std::string(key), std::move(data));
}

void RemoveData(Node* obj, DataHost host, std::string_view key) {
  // Unlike find, erase is given the map's own key type, hence the string.
  if (AttachedValues* values = GetContaner(obj, host)) values->erase(std::string(key));
}

}  // namespace tindlewick::AttachDataExtention
