#pragma once

#include <cstdint>

#include "engine/core/Calendar.h"

/// Time stamps are whole seconds since Utc1970. Weekdays and months are those of the device's local time.
namespace Nerq::DateTimeUtility {

inline constexpr engine::DateTime Utc1970 = engine::DateTime::FromUnixSeconds(0);

/// How far a stamp lies in the past.
struct TotalDays {
  /// Whole days, cut toward zero.
  int days;
  /// The stamp and the present, both in local time.
  engine::DateTime dateTime;
  engine::DateTime now;
};

/// The stamp of the present instant.
std::uint32_t GetSeconds();
TotalDays GetTotalDays(std::uint32_t seconds);

/// A day is a rolling 24 hours either side of now, not a calendar day; saves rely on it.
bool IsToday(std::uint32_t seconds);
/// A week runs from Sunday to Saturday.
bool IsThisWeek(std::uint32_t seconds);
/// The stamp must also lie within 29 whole days, so one of a month's first day lapses on its 31st.
bool IsThisMonth(std::uint32_t seconds);

}  // namespace Nerq::DateTimeUtility
