/*
 * Turns a TimeSpan into text and back, with the scanning and the filling of formats left to
 * TimeText. Reading collects the parts first and asks the scanner at the end whether all went
 * well; writing picks a format and fills it from the parts.
 */
#include "helpers/TimeSpan.h"

#include <limits>

#include "helpers/StringHelper.h"
#include "helpers/time/TimeText.h"

namespace tindlewick {
namespace {

constexpr int kDayDigits = 8;
// One day below the most that fits, so that adding a clock part of under a day cannot overflow;
// eight digits alone would allow more.
constexpr std::int64_t kMostDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerDay - 1;

/// The ticks of ":m[:s[.fffffff]]" after the hours.
std::int64_t ScanClock(TimeText::Scanner& scanner, int hours) {
  scanner.Expect(":");
  const int minutes = scanner.Number(1, 2);
  const bool hasSeconds = scanner.Accept(":");
  const int seconds = hasSeconds ? scanner.Number(1, 2) : 0;
  const std::int64_t fraction = hasSeconds && scanner.Accept(".") ? scanner.FractionTicks() : 0;
  scanner.Require(hours < 24 && minutes < 60 && seconds < 60);
  return hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute + seconds * TimeSpan::kTicksPerSecond +
         fraction;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  TimeText::Scanner scanner(StringHelper::Trim(text));
  const int sign = scanner.Accept("-") ? -1 : 1;
  // Days or hours, as the next character tells: "7" is 7 days, "3:15" is 3 hours 15 minutes,
  // "2.03:00" is 2 days 3 hours.
  const int first = scanner.Number(1, kDayDigits);

  std::int64_t days = first;
  std::int64_t clock = 0;
  if (scanner.Accept(".")) {
    clock = ScanClock(scanner, scanner.Number(1, 2));
  } else if (!scanner.AtEnd()) {
    days = 0;
    clock = ScanClock(scanner, first);
  }
  if (!scanner.Succeeded() || days > kMostDays) return std::nullopt;
  // The sign covers the whole: "-1.12:00" is minus 36 hours.
  return FromTicks(sign * (days * kTicksPerDay + clock));
}

std::string TimeSpan::ToString() const {
  // The parts are written without sign, so the minus goes into the format itself.
  std::string format = ticks_ < 0 ? "-" : "";
  // 36 hours give "1.12:00:00", 90 minutes "01:30:00".
  format += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
  if (ticks_ % kTicksPerSecond != 0) format += ".fffffff";
  return ToString(format);
}

std::string TimeSpan::ToString(std::string_view format) const {
  return TimeText::Expand(format, [this](char letter, int width) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return TimeText::Padded(Days(), width);
      case 'h': return TimeText::Padded(Hours(), width);
      case 'm': return TimeText::Padded(Minutes(), width);
      case 's': return TimeText::Padded(Seconds(), width);
      case 'f': return TimeText::Fraction(ticks_, width);
      default: return std::nullopt;
    }
  });
}

}  // namespace tindlewick
