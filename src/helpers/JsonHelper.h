#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "helpers/DateTime.h"
#include "helpers/Describe.h"
#include "helpers/Json.h"
#include "helpers/StringHelper.h"

/// JSON to and from described types (helpers/Describe.h). Slow to compile: include it from source files only.
///
///   described class                     an object of its public fields; reading keeps those that the text lacks
///   enumeration                         its number; a name is read too
///   DateTime, TimeSpan                  ISO 8601 text, "hh:mm:ss"
///   optional, unique_ptr, shared_ptr    the value or null
///   map; any other container            an object; an array
///   Json                                itself
///
/// A null reads as an empty text or container, and leaves a nested class as it is. Every failure is a JsonError.
namespace tindlewick::JsonHelper {

namespace detail {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept FixedArray = requires { std::tuple_size<T>::value; };

Json Parse(std::string_view text);
std::string Dump(const Json& value);
/// The double that is written with the float's own digits: 0.1, not 0.10000000149.
double Widen(float value);
/// A number written with a fraction or an exponent, as the integer that it equals, if any.
Json AsInteger(const Json& value);
void Expect(bool fits, std::string_view wanted, const Json& found);

template <class T>
T Present(std::optional<T> parsed, std::string_view wanted, const Json& found) {
  Expect(parsed.has_value(), wanted, found);
  return *parsed;
}

template <class Integer>
Integer ReadInteger(const Json& json) {
  const Json number = AsInteger(json);
  using Limits = std::numeric_limits<Integer>;
  const bool fits = number.is_number_unsigned()
                        ? std::cmp_less_equal(number.get<std::uint64_t>(), +Limits::max())
                        : number.is_number_integer() &&
                              std::cmp_greater_equal(number.get<std::int64_t>(), +Limits::min()) &&
                              std::cmp_less_equal(number.get<std::int64_t>(), +Limits::max());
  Expect(fits, "an integer within range", json);
  return number.get<Integer>();
}

template <class Enum>
Enum ReadEnum(const Json& json) {
  if constexpr (DescribedEnum<Enum>) {
    if (json.is_string()) return Present(EnumFromName<Enum>(json.get<std::string>()), "an enumerator", json);
  }
  return static_cast<Enum>(ReadInteger<std::underlying_type_t<Enum>>(json));
}

template <class Key>
Key ReadKey(const std::string& name) {
  if constexpr (std::is_enum_v<Key>) {
    const std::optional<std::int64_t> number = StringHelper::TryParse<std::int64_t>(name);
    return ReadEnum<Key>(number ? Json(*number) : Json(name));
  } else if constexpr (std::integral<Key>) {
    return Present(StringHelper::TryParse<Key>(name), "a number as the key", name);
  } else {
    return name;
  }
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(std::string_view name, const Json& json, T& value) {
  try {
    Read(json, value);
  } catch (const JsonError& error) {
    throw JsonError(std::string(name) + ": " + error.what());
  }
}

template <class T>
void ReadNullable(const Json& json, T& value) {
  value.reset();
  if (json.is_null()) return;
  if constexpr (requires { value.emplace(); }) {
    value.emplace();
  } else {
    value = std::make_unique<typename T::element_type>();
  }
  Read(json, *value);
}

template <class T>
void ReadFields(const Json& json, T& object) {
  Expect(json.is_object() || json.is_null(), "an object", json);
  ForEachField(object, [&](std::string_view name, auto& field) {
    if (const auto member = json.find(std::string(name)); member != json.end()) ReadMember(name, *member, field);
  });
}

template <class T>
void ReadContainer(const Json& json, T& container) {
  container = T();
  if (json.is_null()) return;
  if constexpr (Map<T>) {
    Expect(json.is_object(), "an object", json);
    for (const auto& member : json.items()) {
      ReadMember(member.key(), member.value(), container[ReadKey<typename T::key_type>(member.key())]);
    }
  } else if constexpr (FixedArray<T>) {
    Expect(json.is_array() && json.size() == container.size(), "an array of the right length", json);
    for (std::size_t i = 0; i < container.size(); ++i) Read(json[i], container[i]);
  } else {
    Expect(json.is_array(), "an array", json);
    for (const Json& element : json) {
      typename T::value_type item{};
      Read(element, item);
      container.insert(container.end(), std::move(item));
    }
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    Expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
  } else if constexpr (std::integral<T>) {
    value = ReadInteger<T>(json);
  } else if constexpr (std::floating_point<T>) {
    Expect(json.is_number() && std::isfinite(json.get<T>()), "a number within range", json);
    value = json.get<T>();
  } else if constexpr (std::is_enum_v<T>) {
    value = ReadEnum<T>(json);
  } else if constexpr (std::same_as<T, std::string>) {
    Expect(json.is_string() || json.is_null(), "a text", json);
    value = json.is_null() ? std::string() : json.get<std::string>();
  } else if constexpr (std::same_as<T, DateTime>) {
    value = Present(json.is_string() ? DateTime::TryParse(json.get<std::string>()) : std::nullopt, "a date", json);
  } else if constexpr (std::same_as<T, TimeSpan>) {
    value = Present(json.is_string() ? TimeSpan::TryParse(json.get<std::string>()) : std::nullopt, "a time span", json);
  } else if constexpr (DescribedClass<T>) {
    ReadFields(json, value);
  } else if constexpr (Nullable<T>) {
    ReadNullable(json, value);
  } else {
    static_assert(std::ranges::range<T>, "describe this type with BOOST_DESCRIBE_STRUCT");
    ReadContainer(json, value);
  }
}

}  // namespace detail

/// The untyped JSON value of `src`.
template <class T>
Json ToValue(const T& src) {
  if constexpr (std::same_as<T, float>) {
    return detail::Widen(src);
  } else if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> || std::is_null_pointer_v<T>) {
    return src;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(src);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return IsAbsent(src) ? Json() : Json(std::string(src));
  } else if constexpr (std::same_as<T, DateTime>) {
    return src.ToIso8601();
  } else if constexpr (std::same_as<T, TimeSpan>) {
    return src.ToString();
  } else if constexpr (DescribedClass<T>) {
    Json object = Json::object();
    ForEachField(src, [&](std::string_view name, const auto& field) { object[std::string(name)] = ToValue(field); });
    return object;
  } else if constexpr (Nullable<T>) {
    return src ? ToValue(*src) : Json();
  } else if constexpr (detail::Map<T>) {
    Json object = Json::object();
    for (const auto& [key, value] : src) object[StringHelper::ToText(key)] = ToValue(value);
    return object;
  } else {
    static_assert(std::ranges::range<T>, "describe this type with BOOST_DESCRIBE_STRUCT");
    Json array = Json::array();
    for (const auto& element : src) array.push_back(ToValue(element));
    return array;
  }
}

/// A new T filled from an untyped value. A T that has `EndInit` is then told so, to check or derive fields.
template <class T>
T FromValue(const Json& json) {
  if constexpr (DescribedClass<T>) detail::Expect(json.is_object(), "an object", json);
  T value{};
  detail::Read(json, value);
  if constexpr (requires { value.EndInit(); }) {
    value.EndInit();
  } else if constexpr (requires { value->EndInit(); }) {
    if (value) value->EndInit();
  }
  return value;
}

/// Compact text; the empty text for none.
template <class T>
std::string ToJson(const T& src) {
  const Json value = ToValue(src);
  return value.is_null() ? std::string() : detail::Dump(value);
}

/// `FromValue` of a text. Only a T that can be none reads the empty text, which is how `ToJson` writes none.
template <class T = Json>
T DecodeJosn(std::string_view json) {
  if (Nullable<T> && json.empty()) return T();
  return FromValue<T>(detail::Parse(json));
}

template <class T = Json>
T FromBytes(ByteSpan datas) {
  return DecodeJosn<T>(StringHelper::Utf8ToString(datas));
}

/// A deep copy of what JSON keeps of `t`.
template <class T>
T Clone(const T& t) {
  return FromValue<T>(ToValue(t));
}

}  // namespace tindlewick::JsonHelper
