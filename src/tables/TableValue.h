#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tindlewick {

/// One cell of a sheet, or none. Its index is the type code of a vertical sheet.
using TableValue = std::variant<std::monostate, bool, float, double, int, std::int64_t, std::string>;

/// The entries of a vertical sheet.
using VertTable = std::map<std::string, TableValue, std::less<>>;

namespace ExcelTools {

/// What the table configuration calls the type of that code; empty for an unknown code.
constexpr std::string_view TypeKeyToType(int code) {
  constexpr std::string_view kNames[] = {"", "bool", "float", "double", "int", "long", "string"};
  return code > 0 && code < std::ssize(kNames) ? kNames[code] : "";
}

}  // namespace ExcelTools
}  // namespace tindlewick
