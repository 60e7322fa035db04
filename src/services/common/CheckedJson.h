#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "helpers/JsonHelper.h"

/// JSON that comes from outside: what is malformed is logged and counts as nothing. Slow to compile: include it from
/// source files only.
namespace tindlewick::CheckedJson {

/// What `read` makes of the JSON text; none when it is no JSON or `read` throws JsonError.
template <class Read>
auto ReadWith(std::string_view text, const std::string& what, Read read)
    -> std::optional<std::invoke_result_t<Read, Json>> {
  try {
    return read(JsonHelper::DecodeJosn(text));
  } catch (const JsonError& error) {
    Log::Warning(what + " is malformed: " + error.what());
    return std::nullopt;
  }
}

template <class T>
std::optional<T> Read(std::string_view text, const std::string& what) {
  return ReadWith(text, what, JsonHelper::FromValue<T>);
}

/// The array in a stored setting; empty when there is none.
template <class Item>
std::vector<Item> StoredList(const std::string& key) {
  const std::string text = Engine::I().Stored().GetString(key);
  if (text.empty()) return {};
  return Read<std::vector<Item>>(text, "the stored list " + key).value_or(std::vector<Item>());
}

}  // namespace tindlewick::CheckedJson
