#include "helpers/DamagedKeys.h"

#include <fmt/core.h>

namespace tindlewick::DamagedKeys {
namespace {

/// How many bytes of two keys of one length differ.
int ChangedBytes(std::string_view one, std::string_view other) {
  int changed = 0;
  for (std::size_t at = 0; at < one.size(); ++at) changed += one[at] != other[at] ? 1 : 0;
  return changed;
}

/// "a", "a" or "b", "a", "b" or "c".
std::string Either(const std::vector<std::string_view>& keys) {
  std::string text;
  for (std::size_t at = 0; at < keys.size(); ++at) {
    if (at > 0) text += at + 1 == keys.size() ? " or " : ", ";
    text += fmt::format("\"{}\"", keys[at]);
  }
  return text;
}

}  // namespace

std::vector<std::string_view> StandsFor(std::string_view key, std::span<const std::string_view> missing) {
  std::vector<std::string_view> nearest;
  int fewest = kMostChangedBytes;
  for (const std::string_view expected : missing) {
    if (expected.size() != key.size()) continue;
    const int changed = ChangedBytes(key, expected);
    // Most of a changed key still stands, so that no short key passes for another.
    if (changed == 0 || changed > fewest || 2 * static_cast<std::size_t>(changed) >= key.size()) continue;
    if (changed < fewest) nearest.clear();
    fewest = changed;
    nearest.push_back(expected);
  }
  return nearest;
}

std::string Told(const Found& found, std::string_view aside) {
  return fmt::format(
      "{} is missing and the unknown key {:?} is taken for {} with changed bytes: its value is kept as "
      "\"{}\", and what it held starts afresh",
      Either(found.standsFor), found.stored, found.standsFor.size() == 1 ? "it" : "one of them", aside);
}

}  // namespace tindlewick::DamagedKeys
