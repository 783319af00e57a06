/*
 * Compares time stamps with the present in local time; the three checks all build on the signed
 * day count of GetTotalDays, positive for the past.
 */
#include "framework/DateTimeUtility.h"

#include <cstdlib>

#include "engine/core/Engine.h"

namespace Nerq::DateTimeUtility {

std::uint32_t GetSeconds() {
  return static_cast<std::uint32_t>(engine::Global<engine::Calendar>().UtcNow().unixSeconds());
}

TotalDays GetTotalDays(std::uint32_t seconds) {
  const auto& calendar = engine::Global<engine::Calendar>();
  const engine::DateTime dateTime = calendar.ToLocal(Utc1970.AddSeconds(seconds));
  const engine::DateTime now = calendar.LocalNow();
  return {static_cast<int>((now - dateTime) / engine::kTicksPerDay), dateTime, now};
}

bool IsToday(std::uint32_t seconds) { return GetTotalDays(seconds).days == 0; }

bool IsThisWeek(std::uint32_t seconds) {
  const auto [days, stamp, now] = GetTotalDays(seconds);
  if (std::abs(days) > 6) return false;
  // Strictly less, because six whole days can still span the same weekday: on Wednesday 10:00, a
  // stamp of last Wednesday 12:00 has days 6.
  if (days > 0) return stamp.weekday() < now.weekday();
  return days == 0 ? stamp.weekday() <= now.weekday() : stamp.weekday() >= now.weekday();
}

bool IsThisMonth(std::uint32_t seconds) {
  const auto [days, stamp, now] = GetTotalDays(seconds);
  // The day limit keeps out the same month of another year.
  return std::abs(days) <= 29 && stamp.month() == now.month();
}

}  // namespace Nerq::DateTimeUtility
