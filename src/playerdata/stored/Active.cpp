/*
 * Decides for StoredForPeriod whether a stamped value still counts, using the date test that
 * matches its period.
 */
#include "playerdata/stored/Active.h"

namespace Kestrova {

bool IsCurrent(ActiveType period, std::uint32_t stamp) {
  switch (period) {
    case ActiveType::Day:
      return Nerq::DateTimeUtility::IsToday(stamp);
    case ActiveType::Week:
      return Nerq::DateTimeUtility::IsThisWeek(stamp);
    case ActiveType::Month:
      return Nerq::DateTimeUtility::IsThisMonth(stamp);
    // The stamp is ignored here, so even 0 is current.
    case ActiveType::Achievement:
      return true;
  }
  return false;
}

}  // namespace Kestrova
