#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A date and time of day in no particular zone; Calendar converts between UTC and local time.
struct DateTime {
  /// In units of 100 ns from the start of the year 1.
  std::int64_t ticks = 0;

  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
    return {719'162 * kTicksPerDay + seconds * kTicksPerSecond};
  }
  /// Reads what ToText writes.
  static std::optional<DateTime> TryParse(std::string_view text);

  int year() const;
  /// From 1.
  int month() const;
  /// From 1.
  int day() const;
  /// Sunday is 0.
  int weekday() const;
  /// The midnight that began this day.
  constexpr DateTime date() const { return {ticks - ticks % kTicksPerDay}; }
  constexpr std::int64_t unixSeconds() const { return (*this - FromUnixSeconds(0)) / kTicksPerSecond; }

  constexpr DateTime AddSeconds(std::int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }
  constexpr DateTime AddHours(int hours) const { return {ticks + hours * kTicksPerHour}; }
  constexpr DateTime AddDays(int days) const { return {ticks + days * kTicksPerDay}; }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;

  /// As "2031-12-24 18:30:00", to the second.
  std::string ToText() const;

  /// The ticks from `earlier` to this.
  constexpr std::int64_t operator-(DateTime earlier) const { return ticks - earlier.ticks; }
  auto operator<=>(const DateTime&) const = default;
};

/// The wall clock and the time zone, as `Global<Calendar>()`: the device's own until they are replaced.
class Calendar {
 public:
  using Clock = std::function<DateTime()>;
  /// The seconds by which local time is ahead of UTC at an instant.
  using Zone = std::function<int(DateTime utc)>;

  Calendar();

  void set_clock(Clock clock) { clock_ = std::move(clock); }
  void set_zone(Zone zone) { zone_ = std::move(zone); }

  DateTime UtcNow() const { return clock_(); }
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc.AddSeconds(zone_(utc)); }
  DateTime ToUtc(DateTime local) const;

 private:
  Clock clock_;
  Zone zone_;
};

}  // namespace engine
