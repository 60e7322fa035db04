#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tindlewick::SampleCodeTools {

inline constexpr std::array<std::string_view, 10> baseComnonTypes = {"float", "double", "char",   "byte", "short",
                                                                     "int",   "long",   "string", "enum", "bool"};

constexpr bool IsBaseType(std::string_view name) { return std::ranges::count(baseComnonTypes, name) > 0; }

}  // namespace tindlewick::SampleCodeTools
