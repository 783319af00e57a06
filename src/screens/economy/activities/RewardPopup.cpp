#include "screens/economy/activities/RewardPopup.h"

#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Kestrova {

void ShowLevelReward(const UserRewardData& reward) {
  Mini_UnLockSkill* popup = Registered<Mini_UnLockSkill>();
  if (!popup) return;
  Mini_Database* database = Registered<Mini_Database>();
  // Marking it a level reward keeps this show from starting the lobby's first-time steps.
  popup->Show({{.name = reward.name,
                .count = reward.count,
                .type = reward.type,
                .stage = 0,
                .sprite = database ? database->GetItemSprite(reward.name) : nullptr}});
}

}  // namespace Kestrova
