#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/TimeSpan.h"

namespace tindlewick {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// What a calendar and a clock show, from year 1 to 9999, in ticks of 100 ns since 0001-01-01, and whose clock it is.
/// Comparing and subtracting look at the ticks alone: convert to one kind first. A default DateTime is the minimum.
/// Whatever would leave the range throws std::out_of_range, but for the clock and a change of zone, which stop at its
/// ends.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return {}; }
  static DateTime UnixEpoch();
  /// Local time by `Clock::Current()`. A clock set before the year 1 or past 9999 reads as the first or last moment.
  static DateTime Now();
  static DateTime UtcNow();

  /// Reads ISO 8601. "Z" gives UTC, an offset gives the same instant in local time, and no zone leaves the kind open.
  static std::optional<DateTime> FromIso8601(std::string_view text);
  /// Reads exactly what `ToString("O")` writes; a time with a zone or an offset comes back as local time.
  static std::optional<DateTime> FromRoundTrip(std::string_view text);
  /// Reads ISO 8601, what `ToString()` writes, and their like ("2025/3/9 14:05", "3/9/2025").
  static std::optional<DateTime> TryParse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// Sunday is 0.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  /// The same reading under another label; nothing is converted.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  /// An unspecified time is taken as UTC.
  DateTime ToLocalTime() const;
  /// An unspecified time is taken as local.
  DateTime ToUniversalTime() const;

  /// The form of stored records: "2019-11-29T10:20:30.5+08:00". Trailing zeros of the fraction are dropped.
  std::string ToIso8601() const;
  /// "3/9/2025 2:05:00 PM"
  std::string ToString() const;
  /// "O" is ISO 8601 with all seven digits of the fraction. Otherwise runs of y, M, d, H, h, m, s, f (fraction),
  /// t (AM or PM) and K (zone) stand for numbers padded to the run's length, a backslash quotes the next character,
  /// and anything else is copied: "MM/dd/yyyy hh:mm tt".
  std::string ToString(std::string_view format) const;

  /// `span` later, or the first or last moment where that lies beyond them: for a time reckoned from the clock, which
  /// may stand at either end.
  DateTime ClampedAdd(TimeSpan span) const;

  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span);
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks_ - b.ticks_); }
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  TimeSpan LocalOffset() const;
  std::string ZoneText() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  /// When summer time ends, an hour is shown twice; this tells its first passing from its second.
  bool firstPassing_ = false;
};

}  // namespace tindlewick
