#include "data/stores/ThingChecker.h"

#include <map>

#include "data/ByteBuffer.h"
#include "data/stores/StoredJson.h"

namespace tindlewick::ThingChecker {
namespace {

using Flags = std::map<std::string, std::string>;

Flags& Done() {
  // Loaded on the first call only; later calls share this map and do not look at the store again.
  static Flags flags = StoredJson::Load<Flags>(kSaveKey).value_or(Flags());
  return flags;
}

}  // namespace

bool ThingIsDo(const std::string& key) { return Done().contains(key); }

void AddDoting(const std::string& key, std::string data, bool isSave) {
  // The change is tried on a copy, so a failed size check leaves the flags untouched.
  Flags flags = Done();
  flags[key] = std::move(data);
  ByteBuffer::CheckFits(JsonHelper::ToJson(flags).size());
  Done() = std::move(flags);
  if (isSave) Save();
}

void Save() { StoredJson::Store(kSaveKey, Done()); }

}  // namespace tindlewick::ThingChecker
