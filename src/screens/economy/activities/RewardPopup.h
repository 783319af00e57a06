#pragma once

#include "playerdata/records/UserReward.h"

namespace Kestrova {

/// Shows one designed reward, with its picture from the content tables, in the registry's reward popup as a level
/// reward. Without a popup nothing is shown.
void ShowLevelReward(const UserRewardData& reward);

}  // namespace Kestrova
