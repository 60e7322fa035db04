#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/Absent.h"
#include "helpers/Describe.h"
#include "helpers/bytes/Bytes.h"

/// Every text of the game is UTF-8.
namespace tindlewick::StringHelper {

/// A text of blanks is not empty.
constexpr bool IsEmpty(std::string_view str) { return str.empty(); }
constexpr bool IsEmpty(const char* str) { return !str || !*str; }
template <class Text>
constexpr bool IsEmpty(const std::optional<Text>& str) {
  return !str || IsEmpty(*str);
}

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones too; they point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Lowers the ASCII letters only.
std::string ToLower(std::string_view text);

/// A decimal number with an optional sign and blanks around it; none for anything else, or one that does not fit.
template <class Number>
  requires std::is_arithmetic_v<Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

Bytes ToUtf8(std::string_view text);
inline Bytes ToBytes(std::string_view text) { return ToUtf8(text); }
inline Bytes ToByteArray(std::string_view text) { return ToUtf8(text); }

/// Always valid UTF-8: what is malformed becomes U+FFFD.
std::string Utf8ToString(ByteSpan src);
/// The characters of a text; what is malformed becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);

/// Throws std::invalid_argument for an odd length or a pair that is not hexadecimal.
Bytes HexToBytes(std::string_view hexString);

/// Replaces each escape of a backslash, "u" and four hexadecimal digits by its character.
std::string Unicode2String(std::string_view source);

/// Whether some character occurs twice.
bool HaveRepeat(std::string_view src);

/// The text of a string, a number, an enumerator, or an object that has `ToString`.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    std::array<char, 48> digits;
    return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
  } else {
    return value.ToString();
  }
}

/// Type name, "_" and text: a key that tells apart ids of different types with one number or name. Empty for none.
template <class T>
std::string GetObjectKey([[maybe_unused]] const T& obj) {
  if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
    return {};
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return IsAbsent(obj) ? std::string() : "string_" + ToText(obj);
  } else if constexpr (Nullable<T>) {
    return obj ? GetObjectKey(*obj) : std::string();
  } else {
    return TypeName(typeid(obj)) + "_" + ToText(obj);
  }
}

/// The field types of a table that are not nested records.
inline constexpr std::array<std::string_view, 14> BaseComnonTypes = {"bool",   "char",   "byte",    "sbyte", "short",
                                                                     "ushort", "int",    "uint",    "float", "long",
                                                                     "double", "string", "decimal", "enum"};

bool IsBaseType(std::string_view typeString);

}  // namespace tindlewick::StringHelper
