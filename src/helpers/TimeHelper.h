#pragma once

#include <cstdint>
#include <string_view>

#include "helpers/DateTime.h"

/// Unix time, and arithmetic on days and weeks.
namespace tindlewick::TimeHelper {

/// In milliseconds.
constexpr std::int64_t PerMillisecond = 1;
constexpr std::int64_t PerSecond = 1000;
constexpr std::int64_t PerMinute = 60 * PerSecond;
constexpr std::int64_t PerHour = 60 * PerMinute;
constexpr std::int64_t PerDay = 24 * PerHour;

std::int64_t NowMillisecond();
std::int64_t NowSeconds();

/// The UTC time `ms` after the epoch. Throws std::out_of_range beyond the years 1 to 9999.
DateTime MSToDateTime(std::int64_t ms);

/// Whether both fall on one day of the local calendar.
bool IsSameDay(DateTime time1, DateTime time2);
/// The midnights from `time1` to `time2`, each read as it stands.
int GetIntervalDay(DateTime time1, DateTime time2);

/// `DateTime::TryParse`, with the minimum for a text that does not parse.
DateTime ParseDateTime(std::string_view timeFormat);

/// The Sunday midnights before and after `now`; both keep its fraction of a second.
DateTime GetWeekStartTime(DateTime now);
DateTime GetWeekEndTime(DateTime now);

}  // namespace tindlewick::TimeHelper
