#include "screens/economy/activities/RewardPopup.h"

namespace Kestrova {

void ShowLevelReward(const UserRewardData&) {}

}  // namespace Kestrova
