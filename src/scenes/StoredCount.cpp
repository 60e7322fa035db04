/*
 * Counts an event in the stored settings by reading, raising and writing back one integer.
 */
#include "scenes/StoredCount.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"

namespace tindlewick {

int CountUp(std::string_view key) {
  StoredSettings& stored = Engine::I().Stored();
  const int count = stored.GetInt(key);
  // Tested before adding, because signed overflow is undefined.
  const int next = count < std::numeric_limits<int>::max() ? count + 1 : count;
  stored.SetInt(key, next);
  return next;
}

}  // namespace tindlewick
