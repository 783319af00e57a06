/*
 * Checks dates against known calendar facts: the tick count, text in both directions, month
 * arithmetic and local time. The zone and the clock are passed in as functions, so the results do
 * not depend on the machine.
 */
#include "engine/core/Calendar.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Calendar, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ticks, 621'355'968'000'000'000);
  // The last second of a leap day, which was a Thursday; weekdays count from Sunday as 0.
  const DateTime time = DateTime::FromUnixSeconds(1'709'251'199);
  EXPECT_EQ(time.ToText(), "2024-02-29 23:59:59");
  EXPECT_EQ(time.weekday(), 4);
  EXPECT_EQ(DateTime::TryParse(time.ToText()), time);
  for (const char* text : {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(Calendar, AddingMonthsClampsTheDay) {
  const DateTime time = DateTime::FromDate(2023, 12, 31, 8, 30);
  EXPECT_EQ(time.AddMonths(1).ToText(), "2024-01-31 08:30:00");
  EXPECT_EQ(time.AddMonths(2).ToText(), "2024-02-29 08:30:00");
  EXPECT_EQ(time.AddMonths(-10).ToText(), "2023-02-28 08:30:00");
}

TEST(Calendar, LocalTimeRoundTripsAcrossAClockChange) {
  const DateTime change = DateTime::FromDate(2024, 3, 31, 1);
  Calendar calendar;
  // The zone is asked with UTC. Clocks go forward here, so local times from 02:00 to 03:00 are
  // skipped and none occurs twice, which lets every step convert back.
  calendar.set_zone([&](DateTime utc) { return utc < change ? 3600 : 7200; });
  calendar.set_clock([&] { return change; });
  EXPECT_EQ(calendar.LocalNow().ToText(), "2024-03-31 03:00:00");
  for (int minutes = -180; minutes <= 180; minutes += 30) {
    const DateTime utc = change.AddSeconds(minutes * 60);
    EXPECT_EQ(calendar.ToUtc(calendar.ToLocal(utc)), utc) << minutes;
  }
}

}  // namespace
}  // namespace engine
