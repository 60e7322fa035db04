#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Amounts for labels. A `format` is "f" or "F" and the number of decimals; any other throws std::invalid_argument.
namespace tindlewick::NumberExtention {

/// Puts `splitChar` between the groups of a whole number's text, counted from the right.
std::string GroupDigits(std::string number, char splitChar, int splitCharCount);

/// "-1,234,567"
template <std::integral Integer>
std::string ToMoneyStr(Integer number, char splitChar = ',', int splitCharCount = 3) {
  return GroupDigits(std::to_string(number), splitChar, splitCharCount);
}

/// "1,234.5": rounded to the format, without zeros at the end or a fraction below a hundredth.
std::string ToMoneyStr(double number, std::string_view format = "f2", char splitChar = ',', int splitCharCount = 3);

/// Cents as dollars, the way the US writes money: "$1,234.50", "-$0.05".
std::string ToCurrencyStr(std::int64_t cents);

/// "9999", "15K", "2.50M", "-3B"
std::string ToKMBStr(double number, std::string_view format = "f2");

}  // namespace tindlewick::NumberExtention
