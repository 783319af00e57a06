/*
 * Tells StoredForPeriod whether a stamp still falls in its day, week or month; if not, the value
 * reads as `T()`.
 */
#include "playerdata/stored/Stamped.h"

namespace Kestrova {

bool IsCurrent(Period period, std::uint32_t stamp) {
  switch (period) {
    case Period::Day:
      return Nerq::DateTimeUtility::IsToday(stamp);
    case Period::Week:
      return Nerq::DateTimeUtility::IsThisWeek(stamp);
    case Period::Month:
      return Nerq::DateTimeUtility::IsThisMonth(stamp);
  }
  return false;
}

}  // namespace Kestrova
