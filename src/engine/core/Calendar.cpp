/*
 * Does the date arithmetic of `DateTime` and `Calendar` with `std::chrono`. Ticks are split into
 * whole days, from which chrono derives year, month and day, and a remainder that is the time of
 * day. The way back turns a day into the ticks of its midnight and adds the remainder.
 */
#include "engine/core/Calendar.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/core/Pattern.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// The division drops the time of day. It rounds toward zero, so it finds the right day only for
// ticks from 0 on.
chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::days(time.ticks / kTicksPerDay); }
chrono::year_month_day DateOf(DateTime time) { return DayOf(time); }
DateTime StartOf(chrono::sys_days day) { return {(day - kFirstDay).count() * kTicksPerDay}; }

DateTime DeviceClock() {
  const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return {DateTime::FromUnixSeconds(0).ticks + sinceEpoch.count() / 100};
}

// `tm_gmtoff` counts seconds east of UTC and includes any daylight saving in force at that
// instant, so the answer can change within a year.
int DeviceZone(DateTime utc) {
  const std::time_t seconds = utc.unixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

// The month must lie in 1..12, as chrono leaves the result for others unspecified. Too large a
// day, hour, minute or second carries over: April 31 becomes May 1.
DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  return StartOf(chrono::year(year) / month / day).AddHours(hour).AddSeconds(minute * 60 + second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  static const Pattern kForm(R"(^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$)");
  const auto match = kForm.Find(text);
  if (!match) return std::nullopt;
  const auto part = [&](int group) { return Parse<int>(match->groups[group]); };
  // The pattern checks only the shape. "2031-02-30 00:00:00" passes it and turns into March 2
  // here.
  const DateTime time = FromDate(part(1), part(2), part(3), part(4), part(5), part(6));
  // A part out of its range rolls over, and so reads back differently.
  if (time.ToText() != text) return std::nullopt;
  return time;
}

int DateTime::year() const { return static_cast<int>(DateOf(*this).year()); }
int DateTime::month() const { return static_cast<unsigned>(DateOf(*this).month()); }
int DateTime::day() const { return static_cast<unsigned>(DateOf(*this).day()); }
int DateTime::weekday() const { return chrono::weekday(DayOf(*this)).c_encoding(); }

// Chrono keeps the day when it adds months, so January 31 plus one month is first February 31,
// which is not `ok`. The time of day is kept. Months do not always add up: one forward and one
// back leads from January 31 to January 28 or 29.
DateTime DateTime::AddMonths(int months) const {
  chrono::year_month_day moved = DateOf(*this) + chrono::months(months);
  if (!moved.ok()) moved = moved.year() / moved.month() / chrono::last;
  return {StartOf(moved).ticks + (*this - date())};
}

std::string DateTime::ToText() const {
  const std::int64_t seconds = (*this - date()) / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

Calendar::Calendar() : clock_(DeviceClock), zone_(DeviceZone) {}

DateTime Calendar::ToUtc(DateTime local) const {
  // The offset depends on the very instant sought, so a first guess finds it.
  const DateTime guess = local.AddSeconds(-zone_(local));
  // Say the offset goes from 3600 to 7200 at 01:00 UTC. For 01:30 local time, the first lookup
  // takes 01:30 as UTC and gets 7200, so the guess is 23:30 the day before. There the offset is
  // 3600, which gives the right answer, 00:30.
  return local.AddSeconds(-zone_(guess));
}

}  // namespace engine
