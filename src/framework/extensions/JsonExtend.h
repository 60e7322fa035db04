#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Util.h"
#include "helpers/JsonHelper.h"

/// Lenient getters on a JSON object, or on a null that stands for none. A value that is there but does not convert
/// throws JsonError. Slow to compile: include it from source files only.
namespace tindlewick::JsonExtend {

/// The value under the key, or null.
inline const Json* Find(const Json& data, const std::string& key) {
  const auto member = data.find(key);
  return member == data.end() ? nullptr : &*member;
}

/// A number is true unless it is 0; a text must be "true" or "false", in any case.
inline bool ToBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value != 0;
  if (value.is_null()) return false;
  const std::string word = StringHelper::ToLower(StringHelper::Trim(JsonHelper::FromValue<std::string>(value)));
  if (word != "true" && word != "false") throw JsonError("\"" + word + "\" is neither true nor false");
  return word == "true";
}

inline bool GetBool(const Json& data, const std::string& key, bool defalut = false) {
  const Json* const value = Find(data, key);
  return value ? ToBool(*value) : defalut;
}

/// -1 for a missing key.
inline int GetInt(const Json& data, const std::string& key) {
  const Json* const value = Find(data, key);
  return value ? Util::Int(*value) : -1;
}

inline std::int64_t GetLong(const Json& data, const std::string& key) {
  const Json* const value = Find(data, key);
  return value ? Util::Long(*value) : -1;
}

/// Empty for a missing key, and none for a value that is no text.
inline std::optional<std::string> GetString(const Json& data, const std::string& key) {
  const Json* const value = Find(data, key);
  if (!value) return std::string();
  return value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

/// Points into `data`; null unless the value is an object.
inline const Json* GetHashtable(const Json& data, const std::string& key) {
  const Json* const value = Find(data, key);
  return value && value->is_object() ? value : nullptr;
}

/// None unless the value is an array.
template <class T>
std::optional<std::vector<T>> GetArray(const Json& data, const std::string& key) {
  const Json* const value = Find(data, key);
  if (!value || !value->is_array()) return std::nullopt;
  return JsonHelper::FromValue<std::vector<T>>(*value);
}

}  // namespace tindlewick::JsonExtend
