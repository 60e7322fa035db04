#include "framework/extensions/NumberExtention.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick::NumberExtention {
namespace {

struct Unit {
  double below;
  double size;
  const char* suffix;
};
constexpr Unit kUnits[] = {{1e4, 1, ""}, {1e6, 1e3, "K"}, {1e9, 1e6, "M"}, {INFINITY, 1e9, "B"}};

/// The digits on both sides of the point.
struct Rounded {
  std::string whole;
  std::string fraction;
};

int DecimalsOf(std::string_view format) {
  constexpr int kUsual = 2;
  if (format.starts_with('f') || format.starts_with('F')) {
    if (format.size() == 1) return kUsual;
    if (const auto decimals = StringHelper::TryParse<std::uint8_t>(format.substr(1))) return *decimals;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is no format of a number", format));
}

Rounded Round(double magnitude, std::string_view format) {
  const std::string text = fmt::format("{:.{}f}", magnitude, DecimalsOf(format));
  const std::size_t point = text.find('.');
  return {text.substr(0, point), point == text.npos ? "" : text.substr(point + 1)};
}

}  // namespace

std::string GroupDigits(std::string number, char splitChar, int splitCharCount) {
  if (splitCharCount <= 0) return number;
  const int firstDigit = number.starts_with('-') ? 1 : 0;
  for (auto at = std::ssize(number) - splitCharCount; at > firstDigit; at -= splitCharCount) {
    number.insert(number.begin() + at, splitChar);
  }
  return number;
}

std::string ToMoneyStr(double number, std::string_view format, char splitChar, int splitCharCount) {
  auto [whole, fraction] = Round(std::abs(number), format);
  if (fraction.starts_with("00")) fraction.clear();
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const std::string text = GroupDigits(whole, splitChar, splitCharCount) + (fraction.empty() ? "" : "." + fraction);
  return number < 0 && text != "0" ? "-" + text : text;
}

std::string ToCurrencyStr(std::int64_t cents) {
  constexpr std::uint64_t kCentsPerDollar = 100;
  // Through the unsigned magnitude, which the lowest int64 also has.
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::string dollars = GroupDigits(std::to_string(magnitude / kCentsPerDollar), ',', 3);
  return fmt::format("{}${}.{:02}", cents < 0 ? "-" : "", dollars, magnitude % kCentsPerDollar);
}

std::string ToKMBStr(double number, std::string_view format) {
  const double magnitude = std::abs(number);
  const Unit* unit = kUnits;
  while (magnitude >= unit->below && std::isfinite(unit->below)) ++unit;
  const auto [whole, fraction] = Round(magnitude / unit->size, format);
  const bool isWhole = fraction.find_first_not_of('0') == fraction.npos;
  return fmt::format("{}{}{}{}", number < 0 ? "-" : "", whole, isWhole ? "" : "." + fraction, unit->suffix);
}

}  // namespace tindlewick::NumberExtention
