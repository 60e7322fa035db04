/*
 * Keeps a list of numbered events in memory and stores it whole, led by the last number given out,
 * as one byte record in the account data. The list is filled from that record on creation. Later
 * changes go to memory first, and one made with isSave off reaches the store with the next save.
 */
#include "data/stores/CanSaveEventManager.h"

#include "data/stores/AccountDataManager.h"
#include "helpers/CollectionsHelper.h"

namespace tindlewick {
namespace {

// The last id is stored apart from the events, so that numbering goes on after a restart even when
// the newest event has been removed.
Bytes Format(int lastId, const std::vector<CanSaveEventItem>& events) {
  ByteBuffer buffer;
  buffer.WriteInt(lastId);
  buffer.WriteInt(static_cast<int>(events.size()));
  for (const CanSaveEventItem& event : events) event.SaveData(buffer);
  return buffer.ToBytes();
}

}  // namespace

CanSaveEventItem CanSaveEventItem::Read(ByteBuffer& buffer) {
  // Braced initializers run from left to right, so these reads follow the order in which SaveData
  // writes.
  return {.id = buffer.ReadInt(), .type = buffer.ReadString(), .data = buffer.ReadString()};
}

void CanSaveEventItem::SaveData(ByteBuffer& buffer) const {
  buffer.WriteInt(id);
  buffer.WriteString(type);
  buffer.WriteString(data);
}

void CanSaveEventManager::OnCreate() {
  const std::optional<Bytes> record = AccountDataManager::GetBytes(kSaveKey);
  if (!record) return;
  try {
    ByteBuffer buffer(*record);
    _nowEventId = buffer.ReadInt();
    for (int left = buffer.ReadInt(); left > 0; --left) _saveEventList.push_back(CanSaveEventItem::Read(buffer));
  } catch (const std::out_of_range& error) {
    AccountDataManager::KeepAside(kSaveKey, error.what());
    // The events read before the failure are still in the list, and are stored anew under the key
    // that was just moved aside.
    Save();
  }
}

void CanSaveEventManager::AddEvent(std::string type, std::string data, bool isSave) {
  // The sum is made in 64 bits because overflow of an int is undefined; after 2147483647 the id
  // wraps to -2147483648.
  const int id = static_cast<int>(std::int64_t{_nowEventId} + 1);
  std::vector<CanSaveEventItem> events = _saveEventList;
  events.push_back({id, std::move(type), std::move(data)});
  // The size is checked on a copy, so a throw leaves both members as they were. It is checked
  // without isSave too, since a later save writes the whole list.
  ByteBuffer::CheckFits(Format(id, events).size());
  _nowEventId = id;
  _saveEventList = std::move(events);
  if (isSave) Save();
}

void CanSaveEventManager::RemoveEvent(int id, bool isSave) {
  CollectionsHelper::RemoveBy(_saveEventList, [&](int, const CanSaveEventItem& event) { return event.id == id; });
  if (isSave) Save();
}

void CanSaveEventManager::RemoveEvents(std::string_view type, bool isSave) {
  CollectionsHelper::RemoveBy(_saveEventList, [&](int, const CanSaveEventItem& event) { return event.type == type; });
  if (isSave) Save();
}

std::optional<CanSaveEventItem> CanSaveEventManager::GetEvent(std::string_view type, bool isRemove, bool isSave) {
  const auto found = std::ranges::find(_saveEventList, type, &CanSaveEventItem::type);
  if (found == _saveEventList.end()) return std::nullopt;
  // Copied before the removal, which would leave the iterator invalid. Removing by id spares later
  // events of the same type.
  CanSaveEventItem event = *found;
  if (isRemove) RemoveEvent(event.id, isSave);
  return event;
}

std::vector<CanSaveEventItem> CanSaveEventManager::GetEvents(std::string_view type, bool isRemove, bool isSave) {
  std::vector<CanSaveEventItem> events = CollectionsHelper::GetByCondition(
      _saveEventList, [&](int, const CanSaveEventItem& event) { return event.type == type; });
  if (isRemove && !events.empty()) RemoveEvents(type, isSave);
  return events;
}

bool CanSaveEventManager::CheckHaveEvent(std::string_view type) const {
  return std::ranges::find(_saveEventList, type, &CanSaveEventItem::type) != _saveEventList.end();
}

void CanSaveEventManager::Save() const { AccountDataManager::SetBytes(kSaveKey, Format(_nowEventId, _saveEventList)); }

}  // namespace tindlewick
