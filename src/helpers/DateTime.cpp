/*
 * Converts between a count of 100 ns ticks since year 1 and calendar fields, text and other zones.
 * The text readers share one path: a Scanner fills a Fields, then Finish takes the zone and checks
 * scan and fields together, so bad text gives nullopt, while bad numbers or arithmetic throw. Zone
 * changes ask the device for its offset at an instant, and LocalOffset works that offset out again
 * from a local reading.
 */
#include "helpers/DateTime.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "helpers/Clock.h"
#include "helpers/StringHelper.h"
#include "helpers/time/TimeText.h"

namespace tindlewick {
namespace {

namespace chrono = std::chrono;
using TimeText::Padded;
using TimeText::Scanner;

// Days from 0001-01-01 to 1970-01-01, where chrono and time_t begin to count.
constexpr std::int64_t kEpochDay = 719'162;
constexpr std::int64_t kEpochTicks = kEpochDay * TimeSpan::kTicksPerDay;
constexpr int kLastYear = 9999;
constexpr int kLargestOffsetHours = 14;

[[noreturn]] void FailRange() { throw std::out_of_range("no such date and time between the years 1 and 9999"); }

chrono::year_month_day CalendarOf(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kEpochDay));
}

/// The device's offset from UTC at an instant, in the whole minutes that ISO 8601 can hold.
std::int64_t OffsetAt(std::int64_t utcTicks) {
  // Dividing before subtracting rounds times before 1970 down: half a second before the epoch
  // gives -1, not 0.
  const std::time_t seconds = utcTicks / TimeSpan::kTicksPerSecond - kEpochTicks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute;
}

/// The minimum stands for "never" in stored records, so a change of zone stops at the ends instead of failing.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

struct Fields {
  std::optional<std::int64_t> Ticks() const {
    // These checks come before chrono sees the numbers, since its month and day need not hold
    // larger values unchanged. What is left for ok() is a day its month lacks, such as 30
    // February.
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const TimeSpan sinceEpoch =
        chrono::sys_days(date).time_since_epoch() + chrono::seconds((hour * 60 + minute) * 60 + second);
    return kEpochTicks + sinceEpoch.Ticks() + fraction;
  }

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
};

void ScanYearFirst(Scanner& scanner, Fields& fields, std::string_view separator, int minDigits) {
  fields.year = scanner.Number(4, 4);
  scanner.Expect(separator);
  fields.month = scanner.Number(minDigits, 2);
  scanner.Expect(separator);
  fields.day = scanner.Number(minDigits, 2);
}

void ScanMonthFirst(Scanner& scanner, Fields& fields, std::string_view separator) {
  fields.month = scanner.Number(1, 2);
  scanner.Expect(separator);
  fields.day = scanner.Number(1, 2);
  scanner.Expect(separator);
  fields.year = scanner.Number(4, 4);
}

void ScanClock(Scanner& scanner, Fields& fields, int minHourDigits) {
  fields.hour = scanner.Number(minHourDigits, 2);
  scanner.Expect(":");
  fields.minute = scanner.Number(2, 2);
  // Without seconds the fraction is not looked for either, and both stay 0.
  if (!scanner.Accept(":")) return;
  fields.second = scanner.Number(2, 2);
  if (scanner.Accept(".")) fields.fraction = scanner.FractionTicks();
}

void ScanHalfOfDay(Scanner& scanner, Fields& fields) {
  const bool afternoon = scanner.Accept(" PM");
  if (!afternoon && !scanner.Accept(" AM")) return;
  scanner.Require(fields.hour <= 12);
  // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
  fields.hour = fields.hour % 12 + (afternoon ? 12 : 0);
}

std::optional<std::int64_t> ScanOffset(Scanner& scanner) {
  const bool west = scanner.Accept("-");
  if (!west && !scanner.Accept("+")) return std::nullopt;
  const int hours = scanner.Number(2, 2);
  // Accepts "+08", "+0800" and "+08:00"; after a colon the minutes must follow.
  const int minutes = scanner.Accept(":") || !scanner.AtEnd() ? scanner.Number(2, 2) : 0;
  scanner.Require(hours <= kLargestOffsetHours && minutes < 60);
  return (west ? -1 : 1) * (hours * 60 + minutes) * TimeSpan::kTicksPerMinute;
}

/// Reads the zone that may end the text, and makes the result.
std::optional<DateTime> Finish(Scanner& scanner, const Fields& fields) {
  const bool utc = scanner.Accept("Z");
  const std::optional<std::int64_t> offset = utc ? std::nullopt : ScanOffset(scanner);
  const std::optional<std::int64_t> ticks = fields.Ticks();
  // The scanning steps return no verdict of their own, so a failure in any of them is caught here.
  if (!scanner.Succeeded() || !ticks) return std::nullopt;
  if (!offset) return DateTime::FromTicks(*ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);

  const std::int64_t instant = *ticks - *offset;
  const bool inRange = instant >= 0 && instant <= DateTime::kMaxTicks;
  // 0001-01-01T00:00:00+08:00 lies eight hours before the first tick, where FromTicks would throw.
  // The device's offset is added first and only the sum is clamped, so a device that is itself
  // eight hours ahead gets the first tick back.
  if (!inRange) return Clamped(instant + OffsetAt(instant), DateTimeKind::Local);
  return DateTime::FromTicks(instant).ToLocalTime();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  const std::optional<std::int64_t> ticks = Fields{year, month, day, hour, minute, second}.Ticks();
  if (!ticks) FailRange();
  ticks_ = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) FailRange();
  // firstPassing_ starts out false, so a time rebuilt from ticks within the hour shown twice
  // counts as its second passing.
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  return time;
}

DateTime DateTime::UnixEpoch() { return FromTicks(kEpochTicks, DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  // The clock's count is used as ticks since 1970; it is clamped before the epoch is added, so the
  // sum cannot overflow.
  const std::int64_t sinceEpoch = Clock::Current().Now().time_since_epoch().count();
  // A clock set beyond the years of a date reads as their first or last moment.
  return Clamped(std::clamp(sinceEpoch, -kEpochTicks, kMaxTicks - kEpochTicks) + kEpochTicks, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromIso8601(std::string_view text) {
  Scanner scanner(text);
  Fields fields;
  ScanYearFirst(scanner, fields, "-", 2);
  if (scanner.Accept("T")) ScanClock(scanner, fields, 2);
  return Finish(scanner, fields);
}

std::optional<DateTime> DateTime::FromRoundTrip(std::string_view text) {
  constexpr std::size_t kPoint = std::string_view("2019-11-29T10:20:30").size();
  // A point at index 19 also ensures that the substr below starts within the text.
  if (text.find('.') != kPoint) return std::nullopt;
  if (Scanner(text.substr(kPoint + 1)).DigitsAhead() != TimeText::kFractionDigits) return std::nullopt;
  const std::optional<DateTime> time = FromIso8601(text);
  // Finish has already made a time with an offset local, so only "Z" is left to convert.
  return time && time->kind_ == DateTimeKind::Utc ? time->ToLocalTime() : time;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(StringHelper::Trim(text));
  Fields fields;
  const std::string_view separator = text.find('/') != std::string_view::npos ? "/" : "-";
  // Four leading digits are a year, as in "2025/3/9"; fewer are a month, as in "3/9/2025".
  if (scanner.DigitsAhead() == 4) {
    ScanYearFirst(scanner, fields, separator, 1);
  } else {
    ScanMonthFirst(scanner, fields, separator);
  }
  if (scanner.Accept("T") || scanner.Accept(" ")) {
    ScanClock(scanner, fields, 1);
    ScanHalfOfDay(scanner, fields);
  }
  return Finish(scanner, fields);
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(ticks_).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).day())); }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarOf(ticks_)).c_encoding()); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t offset = OffsetAt(ticks_);
  DateTime local = Clamped(ticks_ + offset, DateTimeKind::Local);
  // LocalOffset takes a doubled hour for its second passing while the flag is false, so a
  // different true offset means the first. If clocks go from +02:00 to +01:00 at 01:00 UTC, 00:30
  // UTC reads 02:30 with +02:00 against a guess of +01:00, and is marked.
  local.firstPassing_ = local.LocalOffset().Ticks() != offset;
  return local;
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : Clamped(ticks_ - LocalOffset().Ticks(), DateTimeKind::Utc);
}

// Finds the offset of a local reading, whose instant is not yet known. It samples a day to each
// side, then tries the later offset: if that offset holds at the instant it yields, the change has
// happened. A reading skipped in spring fails this test and keeps the earlier offset.
TimeSpan DateTime::LocalOffset() const {
  const std::int64_t before = OffsetAt(ticks_ - TimeSpan::kTicksPerDay);
  const std::int64_t after = OffsetAt(ticks_ + TimeSpan::kTicksPerDay);
  const bool changed = !firstPassing_ && OffsetAt(ticks_ - after) == after;
  return TimeSpan::FromTicks(changed ? after : before);
}

std::string DateTime::ZoneText() const {
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? "Z" : "";
  const TimeSpan offset = LocalOffset();
  // The sign is part of the format, and a local time at zero offset ends in "+00:00", not "Z".
  return offset.ToString(offset < TimeSpan() ? "-hh:mm" : "+hh:mm");
}

std::string DateTime::ToIso8601() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // The point stops the trimming, so the zeros of "10:20:30" survive; the zone is added afterwards
  // to keep those of "+08:00".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + ZoneText();
}

std::string DateTime::ToString() const { return ToString("M/d/yyyy h:mm:ss tt"); }

std::string DateTime::ToString(std::string_view format) const {
  if (format == "O") format = "yyyy-MM-ddTHH:mm:ss.fffffffK";
  return TimeText::Expand(format, [this](char letter, int width) -> std::optional<std::string> {
    switch (letter) {
      case 'y': return Padded(width <= 2 ? Year() % 100 : Year(), width);
      case 'M': return Padded(Month(), width);
      case 'd': return Padded(Day(), width);
      case 'H': return Padded(Hour(), width);
      // Hour 0 gives 12, 12 gives 12 and 13 gives 1.
      case 'h': return Padded((Hour() + 11) % 12 + 1, width);
      case 'm': return Padded(Minute(), width);
      case 's': return Padded(Second(), width);
      case 'f': return TimeText::Fraction(ticks_, width);
      case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, width);
      case 'K': return ZoneText();
      default: return std::nullopt;
    }
  });
}

DateTime DateTime::ClampedAdd(TimeSpan span) const {
  // The span is cut to the room left on each side before adding, so the sum neither overflows nor
  // makes FromTicks throw.
  return FromTicks(ticks_ + std::clamp(span.Ticks(), -ticks_, kMaxTicks - ticks_), kind_);
}

DateTime operator+(DateTime time, TimeSpan span) {
  // Two values up to kMaxTicks still fit in 64 bits. A negative span needs no check, as ticks_ is
  // never below 0.
  if (span.Ticks() > DateTime::kMaxTicks) FailRange();
  return DateTime::FromTicks(time.ticks_ + span.Ticks(), time.kind_);
}

DateTime operator-(DateTime time, TimeSpan span) {
  // Refused before the negation, which would overflow for the smallest 64-bit value.
  if (span.Ticks() < -DateTime::kMaxTicks) FailRange();
  return time + -span;
}

}  // namespace tindlewick
