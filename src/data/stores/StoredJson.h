#pragma once

#include "data/stores/AccountDataManager.h"
#include "helpers/JsonHelper.h"

/// Values kept as JSON in the account data. Slow to compile: include it from source files only.
namespace tindlewick::StoredJson {

/// None when nothing is stored, or when the text cannot be read or holds a value out of range (a `CheckStored` of the
/// type throws JsonError); that text is kept aside.
template <class T>
std::optional<T> Load(std::string_view key) {
  const std::string text = AccountDataManager::GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    T value = JsonHelper::DecodeJosn<T>(text);
    if constexpr (requires { value.CheckStored(); }) value.CheckStored();
    return value;
  } catch (const JsonError& error) {
    AccountDataManager::KeepAside(key, error.what());
    return std::nullopt;
  }
}

template <class T>
void Store(std::string_view key, const T& value) {
  AccountDataManager::SetString(key, JsonHelper::ToJson(value));
}

}  // namespace tindlewick::StoredJson
