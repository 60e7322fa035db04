#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A byte changed inside a stored key leaves its value under a key that nobody asks for, and what the value stood for
/// would start afresh without a word. Both stores of the player's data find such keys by this one rule.
namespace tindlewick::DamagedKeys {

/// A changed key keeps its length, as its bytes are counted, and most of its bytes; a key of another length, or one
/// further off, is somebody else's.
inline constexpr int kMostChangedBytes = 2;

struct Found {
  /// The name under which the value is kept aside: that of the one key it stands for, or its own when it is as near to
  /// several.
  std::string_view AsideName() const { return standsFor.size() == 1 ? standsFor.front() : stored; }

  /// The key as it stands in the store.
  std::string stored;
  /// The missing keys that it is a changed form of, the nearest ones.
  std::vector<std::string_view> standsFor;
};

/// The keys of `missing` of which `key` is a changed form, the nearest ones.
std::vector<std::string_view> StandsFor(std::string_view key, std::span<const std::string_view> missing);

/// The keys of `values`, a map by key, that are none of `expected` but a changed form of one that `values` lacks.
template <class Map>
std::vector<Found> Find(const Map& values, std::span<const std::string_view> expected) {
  std::vector<std::string_view> missing;
  for (const std::string_view key : expected) {
    if (!values.contains(key)) missing.push_back(key);
  }
  std::vector<Found> found;
  if (missing.empty()) return found;
  for (const auto& [key, value] : values) {
    if (std::ranges::find(expected, key) != expected.end()) continue;
    if (auto standsFor = StandsFor(key, missing); !standsFor.empty()) found.push_back({key, std::move(standsFor)});
  }
  return found;
}

/// The line of the log that says what was found, and where its value is kept.
std::string Told(const Found& found, std::string_view aside);

}  // namespace tindlewick::DamagedKeys
