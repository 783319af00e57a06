/*
 * Turns the time since a saved stamp into whole units, and supplies the times in the form that
 * clients count with.
 */
#include "playerdata/rules/Accrual.h"

#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "framework/DateTimeUtility.h"

namespace Kestrova {

Accrual Accrue(const design::Refill& refill, std::uint32_t stamp) {
  const std::uint32_t now = Nerq::DateTimeUtility::GetSeconds();
  const bool hasUnit = refill.uintTime > std::numeric_limits<float>::denorm_min();
  if (!hasUnit || stamp == 0 || stamp > now) return {0, now};

  const float units = static_cast<float>(now - stamp) / refill.uintTime;
  const float unfinishedSeconds = (units - std::floor(units)) * refill.uintTime;
  // With a unit of 60 seconds and a stamp 150 seconds old, units is 2.5: 2 are returned, and the
  // new stamp lies 30 seconds back.
  return {engine::FloorToInt(units), now - engine::RoundToInt<std::uint32_t>(unfinishedSeconds)};
}

std::uint32_t UnitMilliseconds(const design::Refill& refill) {
  return engine::RoundToInt<std::uint32_t>(refill.uintTime * 1000);
}

std::int64_t StartedAt(const StoredUnsigned& stamp) {
  if (stamp.value() == 0) stamp.set_value(Nerq::DateTimeUtility::GetSeconds());
  return engine::DateTime::FromUnixSeconds(stamp.value()).ticks;
}

}  // namespace Kestrova
