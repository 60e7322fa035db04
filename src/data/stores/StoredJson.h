#pragma once

#include "data/stores/AccountDataManager.h"
#include "helpers/JsonHelper.h"

/// Values kept as JSON in the account data. Slow to compile: include it from source files only.
namespace tindlewick::StoredJson {

template <class T>
void Store(std::string_view key, const T& value) {
  AccountDataManager::SetString(key, JsonHelper::ToJson(value));
}

/// None when nothing is stored, or when the text cannot be read; that text is kept aside. A field out of range that the
/// type mends (a `MendStored` that tells why) keeps the rest: the text as stored is kept aside, and the mended value
/// takes its place at once, so that no write of the store leaves the key out.
template <class T>
std::optional<T> Load(std::string_view key) {
  const std::string text = AccountDataManager::GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    T value = JsonHelper::DecodeJosn<T>(text);
    if constexpr (requires { value.MendStored(); }) {
      if (const std::optional<std::string> why = value.MendStored()) {
        AccountDataManager::KeepAside(key, *why);
        Store(key, value);
      }
    }
    return value;
  } catch (const JsonError& error) {
    AccountDataManager::KeepAside(key, error.what());
    return std::nullopt;
  }
}

}  // namespace tindlewick::StoredJson
