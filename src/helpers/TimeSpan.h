#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tindlewick {

/// A signed length of time in ticks of 100 ns, the unit of the stored files. `TimeSpan wait = std::chrono::hours(4);`
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

  constexpr TimeSpan() = default;
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> length)
      : ticks_(std::chrono::round<Duration>(length).count()) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return Duration(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) { return std::chrono::duration<double>(seconds); }

  /// Reads "[-][d.]h:m[:s[.fffffff]]" or a plain number of days.
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks_; }

  /// The parts, as on a clock face; each has the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;
  /// A run of d, h, m or s is that part, without sign, padded to the run's length; a run of f is that many digits of
  /// the fraction. A backslash quotes the next character, and anything else is copied.
  std::string ToString(std::string_view format) const;

  constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks_ - b.ticks_); }
  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace tindlewick
