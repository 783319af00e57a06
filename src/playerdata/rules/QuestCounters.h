#pragma once

#include "playerdata/records/UserQuest.h"
#include "playerdata/stored/Active.h"

namespace Kestrova {

/// Counts something the player did, for the day, the week and the lifetime; active points also for the month.
void AppendQuest(UserQuest::Type type, int value = 1);

/// Counts the kind that follows `type` by so many grades. Cards and accessories have the grades 1 to 3.
void AppendGradedQuest(UserQuest::Type type, int grade, int value = 1);

/// What has been counted in the current period.
int GetQuest(UserQuest::Type type, ActiveType period);

/// The kind that holds the active points.
inline constexpr UserQuest::Type kActivePoints = UserQuest::Type::Unknown;

inline void AppendActive(int value) { AppendQuest(kActivePoints, value); }

}  // namespace Kestrova
