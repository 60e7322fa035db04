#include "helpers/time/TimeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "helpers/StringHelper.h"
#include "helpers/TimeSpan.h"

namespace tindlewick::TimeText {

std::string Expand(std::string_view format, const std::function<std::optional<std::string>(char, int)>& field) {
  std::string text;
  while (!format.empty()) {
    if (format.front() == '\\' && format.size() > 1) {
      text += format[1];
      format.remove_prefix(2);
      continue;
    }
    const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
    text += field(run.front(), static_cast<int>(run.size())).value_or(std::string(run));
    format.remove_prefix(run.size());
  }
  return text;
}

std::string Padded(std::int64_t value, int width) { return fmt::format("{:0{}}", std::abs(value), width); }

std::string Fraction(std::int64_t ticks, int digits) {
  return Padded(ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, digits);
}

bool Scanner::Accept(std::string_view word) {
  if (StringHelper::ToLower(rest_.substr(0, word.size())) != StringHelper::ToLower(word)) return false;
  rest_.remove_prefix(word.size());
  return true;
}

int Scanner::Number(int minDigits, int maxDigits) {
  const std::size_t digits = std::min<std::size_t>(DigitsAhead(), maxDigits);
  Require(static_cast<int>(digits) >= minDigits);
  const int value = StringHelper::TryParse<int>(rest_.substr(0, digits)).value_or(0);
  rest_.remove_prefix(digits);
  return value;
}

std::int64_t Scanner::FractionTicks() {
  std::string digits(rest_.substr(0, DigitsAhead()));
  Require(!digits.empty());
  rest_.remove_prefix(digits.size());
  digits.resize(kFractionDigits, '0');
  return std::stoi(digits);
}

std::size_t Scanner::DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

}  // namespace tindlewick::TimeText
