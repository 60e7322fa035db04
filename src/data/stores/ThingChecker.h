#pragma once

#include <string>
#include <string_view>

/// Flags that remember, across runs, that something has happened. Open the account before the first use.
namespace tindlewick::ThingChecker {

/// Its key in the account data.
inline constexpr std::string_view kSaveKey = "ThingChecker";

bool ThingIsDo(const std::string& key);
/// Sets the flag and replaces its data. One that the store has no room for throws std::length_error and is not set.
void AddDoting(const std::string& key, std::string data = {}, bool isSave = true);
void Save();

}  // namespace tindlewick::ThingChecker
