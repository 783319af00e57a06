#pragma once

#include <cstdint>

#include "playerdata/design/Tables.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova {

/// What has filled up since a stamp.
struct Accrual {
  std::int64_t units = 0;
  /// From where to count on, so that the unfinished unit is not lost.
  std::uint32_t stamp = 0;
};

/// Nothing accrues without a unit time, from an unset stamp, or while the clock stands before the stamp.
Accrual Accrue(const design::Refill& refill, std::uint32_t stamp);

std::uint32_t UnitMilliseconds(const design::Refill& refill);

/// The ticks of a saved stamp, which is set to now when it was never set.
std::int64_t StartedAt(const StoredUnsigned& stamp);

}  // namespace Kestrova
