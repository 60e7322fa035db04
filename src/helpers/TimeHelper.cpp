/*
 * Converts between Unix time and DateTime, and finds day distances and week borders by arithmetic
 * on the calendar values given.
 */
#include "helpers/TimeHelper.h"

#include <algorithm>

namespace tindlewick::TimeHelper {
namespace {

// The integer division drops the fraction of a second, which is why the week borders still carry
// it.
TimeSpan WholeSecondsIntoWeek(DateTime now) {
  return std::chrono::days(now.DayOfWeek()) + std::chrono::seconds(now.TimeOfDay().Ticks() / TimeSpan::kTicksPerSecond);
}

}  // namespace

std::int64_t NowMillisecond() {
  return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

std::int64_t NowSeconds() { return NowMillisecond() / PerSecond; }

DateTime MSToDateTime(std::int64_t ms) {
  // Far enough to be refused as out of range, near enough not to overflow on the way.
  constexpr std::int64_t kLimit = DateTime::kMaxTicks / TimeSpan::kTicksPerMillisecond;
  return DateTime::UnixEpoch() + std::chrono::milliseconds(std::clamp(ms, -kLimit, kLimit));
}

bool IsSameDay(DateTime time1, DateTime time2) { return time1.ToLocalTime().Date() == time2.ToLocalTime().Date(); }

// Times of day are cut off first: 23:59 to 00:01 of the next day is 1, and an earlier day in
// `time2` gives a negative count.
int GetIntervalDay(DateTime time1, DateTime time2) { return (time2.Date() - time1.Date()).Days(); }

DateTime ParseDateTime(std::string_view timeFormat) {
  return DateTime::TryParse(timeFormat).value_or(DateTime::MinValue());
}

DateTime GetWeekStartTime(DateTime now) { return now - WholeSecondsIntoWeek(now); }

// Exactly one week after GetWeekStartTime of the same `now`.
DateTime GetWeekEndTime(DateTime now) { return now + (std::chrono::weeks(1) - WholeSecondsIntoWeek(now)); }

}  // namespace tindlewick::TimeHelper
