#pragma once

#include <span>

#include "playerdata/records/UserReward.h"

namespace Kestrova {

/// Brings the lobby's figures and the screens' caches up to date with what an activity's collect granted, and shows
/// one designed reward, with its picture from the content tables, in the registry's reward popup as a level reward
/// (none when `shown` is null or there is no popup). The popup's icons credit only the gold or energy of the reward
/// it shows; the rest of the granted gold and energy goes to the lobby's purse at once.
void ApplyActivityRewards(const UserRewardData* shown, std::span<const UserReward> granted);

}  // namespace Kestrova
