/*
 * Fixes how dates, spans and zone conversions behave in a known time zone. The fixture sets TZ for
 * the process before each test and clears it afterwards, and tests that need a known present
 * install a VirtualClock for their scope. The cases gather around the places where date code
 * breaks: the ends of the calendar, the repeated autumn hour, noon and midnight, and text that is
 * almost a date.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "helpers/TimeHelper.h"
#include "support/VirtualClock.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;

/// Lives in central Europe, where the clocks went back from 03:00 to 02:00 on 26 October 2025.
class Time : public testing::Test {
 protected:
  // In this notation the sign is reversed, so CET-1 lies one hour ahead of UTC. Summer time runs
  // from the last Sunday of March to the last Sunday of October.
  Time() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
  ~Time() override {
    unsetenv("TZ");
    // The C library caches the zone, so a change of TZ takes effect for certain after tzset.
    tzset();
  }

  static void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  static DateTime Iso(std::string_view text) { return DateTime::FromIso8601(text).value(); }
};

TEST_F(Time, TicksCountFromTheYearOne) {
  // A tick is 100 nanoseconds, and this is the count from the start of year one to 1970.
  EXPECT_EQ(TimeHelper::MSToDateTime(0).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).ToIso8601(), "9999-12-31T23:59:59.9999999");
  EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
  EXPECT_THROW(TimeHelper::MSToDateTime(INT64_MAX), std::out_of_range);
  // The smallest 64-bit value has no positive counterpart, so subtracting it cannot be done by
  // negating and adding.
  EXPECT_THROW(DateTime() - TimeSpan::FromTicks(INT64_MIN), std::out_of_range);
}

TEST_F(Time, NowComesFromTheClockInUse) {
  VirtualClock clock;
  // The clock starts at 12:00:00 UTC and moves on by 1.9999 seconds. Milliseconds and seconds are
  // cut off, not rounded, giving 1999 and 1 past the start.
  clock.Advance(1'999'900us);
  EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2025-03-03T12:00:01.9999Z");
  EXPECT_EQ(DateTime::Now().ToIso8601(), "2025-03-03T13:00:01.9999+01:00");
  EXPECT_EQ(TimeHelper::NowMillisecond(), 1'741'003'201'999);
  EXPECT_EQ(TimeHelper::NowSeconds(), 1'741'003'201);
}

TEST_F(Time, AClockBeyondTheYearsOfADateStopsAtTheirEnds) {
  const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::Utc);
  const std::tuple<Clock::WallTime, DateTime, const char*> cases[] = {
      {Clock::WallTime(std::chrono::years(8030)), last, "9999-12-31T23:59:59.9999999+01:00"},  // the year 10000
      {Clock::WallTime::max(), last, "9999-12-31T23:59:59.9999999+01:00"},
      {Clock::WallTime(std::chrono::years(-1970)), DateTime::MinValue(), "0001-01-01T01:00:00+01:00"},
      {Clock::WallTime::min(), DateTime::MinValue(), "0001-01-01T01:00:00+01:00"},
  };
  for (const auto& [clockTime, utc, local] : cases) {
    const VirtualClock clock(clockTime);
    EXPECT_EQ(DateTime::UtcNow(), utc) << utc.ToIso8601();
    // At the upper end the zone's hour cannot be added and the text stays on the last tick. At the
    // lower end there is room, so midnight becomes 01:00.
    EXPECT_EQ(DateTime::Now().ToIso8601(), local);
  }
  EXPECT_EQ(last.ClampedAdd(4h), last);
  EXPECT_EQ(DateTime::MinValue().ClampedAdd(-4h), DateTime::MinValue());
  EXPECT_EQ(DateTime(2025, 3, 3).ClampedAdd(-4h), DateTime(2025, 3, 2, 20));

  // The device's own clock reads the system's, in the ticks of dates.
  const auto system = std::chrono::floor<Clock::WallTime::duration>(std::chrono::system_clock::now());
  EXPECT_LT(abs(Clock::Current().Now() - system), 1min);
}

TEST_F(Time, StoredTextsComeBackExactly) {
  for (const char* text : {"0001-01-01T00:00:00", "0001-01-01T00:00:00+01:00", "2024-02-29T23:59:50.0000001Z",
                           "2019-11-29T10:20:30.5+01:00", "2025-07-01T00:00:00+02:00", "2025-03-30T03:00:00+02:00",
                           "2025-10-26T02:30:00+02:00", "2025-10-26T02:30:00+01:00"}) {
    // The hour from 02:00 to 03:00 occurs twice on 26 October, and only the offset tells the two
    // apart, so it has to survive the round trip.
    EXPECT_EQ(Iso(text).ToIso8601(), text);
  }
  EXPECT_EQ(Iso("2025-10-26T02:30:00+02:00").ToUniversalTime().ToIso8601(), "2025-10-26T00:30:00Z");
  SetZone("NST3:30");
  // The zone is three and a half hours behind UTC: 10:20:30.5 at +08:00 is 02:20:30.5 UTC, which
  // is 22:50:30.5 on the day before.
  EXPECT_EQ(Iso("2019-11-29T10:20:30.5+08:00").ToIso8601(), "2019-11-28T22:50:30.5-03:30");
  // West of UTC the conversion would fall before year one, so it stops at the minimum.
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

TEST_F(Time, RefusesWhatIsNoDate) {
  for (const char* text : {"", "soon", "2025-02-30", "0000-01-01", "2025-01-01T24:00:00", "2025-01-01T10:00:00.",
                           "2025-01-01T10:00:00+99:00", "2025-01-01T10:00:00Zx", "13/1/2025", "1/1/2025 13:00 PM"}) {
    EXPECT_FALSE(DateTime::FromIso8601(text)) << text;
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_EQ(TimeHelper::ParseDateTime(text), DateTime::MinValue()) << text;
  }
  EXPECT_FALSE(DateTime::FromRoundTrip("2025-01-01T10:00:00.5Z"));
}

TEST_F(Time, WritesAndReadsTheDisplayForms) {
  const DateTime time(2025, 3, 9, 14, 5, 7, DateTimeKind::Utc);
  EXPECT_EQ(time.ToString("yy-MM-dd HH:mm:ss"), "25-03-09 14:05:07");
  // Midnight is hour 0 but reads 12 AM on a twelve-hour clock.
  EXPECT_EQ(time.Date().ToString("MM/dd/yyyy hh:mm tt"), "03/09/2025 12:00 AM");
  // Reading back turns the UTC time into local time, so 14:05:07 returns as 15:05:07 at +01:00,
  // the same instant.
  EXPECT_EQ(DateTime::FromRoundTrip(time.ToString("O")).value().ToString("O"), "2025-03-09T15:05:07.0000000+01:00");
  for (const DateTime one : {time, time.Date(), time.Date() + 12h}) EXPECT_EQ(DateTime::TryParse(one.ToString()), one);
}

TEST_F(Time, SpansAsText) {
  // The span is 3:59:58.5, and the half second is dropped rather than rounded up.
  EXPECT_EQ(TimeSpan(4h - 1500ms).ToString("hh\\:mm\\:ss"), "03:59:58");
  // A bare number means days, while two numbers with a colon are hours and minutes.
  EXPECT_EQ(TimeSpan::TryParse(" 2 "), TimeSpan(48h));
  EXPECT_EQ(TimeSpan::TryParse("1:5"), TimeSpan(65min));
  for (const char* text : {"00:00:00", "-1.02:03:04.5000000"})
    EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
  // Hours end at 23 and minutes at 59, a day count with a dot needs a time behind it, and 99999999
  // days exceed what 64-bit ticks can hold.
  for (const char* text : {"", "24:00", "1:60", "1.2", "99999999"}) EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
}

TEST_F(Time, DaysAndWeeks) {
  EXPECT_EQ(TimeHelper::GetIntervalDay(Iso("2025-03-09T23:59"), Iso("2025-03-10T00:01")), 1);
  // Calendar days are counted, not spans of 24 hours: little more than one day lies between these
  // times, but two midnights do.
  EXPECT_EQ(TimeHelper::GetIntervalDay(Iso("2025-03-10T00:01"), Iso("2025-03-08T23:59")), -2);
  // Days are compared in local time, where 23:30 UTC on the 9th is already 00:30 on the 10th.
  EXPECT_TRUE(TimeHelper::IsSameDay(Iso("2025-03-09T23:30Z"), Iso("2025-03-10T08:00Z")));
  EXPECT_FALSE(TimeHelper::IsSameDay(Iso("2025-03-09T22:30Z"), Iso("2025-03-09T23:30Z")));
  // Weeks start on Sunday, here the 9th. Hours, minutes and seconds are cleared but the fraction
  // of a second stays.
  EXPECT_EQ(TimeHelper::GetWeekStartTime(Iso("2025-03-12T10:20:30.25")).ToIso8601(), "2025-03-09T00:00:00.25");
  // A Sunday belongs to the week it opens, so its end is the following Sunday.
  EXPECT_EQ(TimeHelper::GetWeekEndTime(Iso("2025-03-09T10:20:30")).ToIso8601(), "2025-03-16T00:00:00");
}

}  // namespace
}  // namespace tindlewick
