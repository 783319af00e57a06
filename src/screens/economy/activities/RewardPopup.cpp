#include "screens/economy/activities/RewardPopup.h"

#include <algorithm>

#include "screens/collection/cards/CardNeighbours.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "screens/services/popup/Mini_UnLockSkill.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

/// What of the grant's `type` the popup's icons do not bring: all of it, less the shown reward's own count.
int NotFlown(UserRewardType type, const UserRewardData* shown, std::span<const UserReward> granted) {
  int total = 0;
  for (const UserReward& reward : granted) total += reward.type == type ? reward.count : 0;
  const int flown = shown && shown->type == type ? shown->count : 0;
  return std::max(total - flown, 0);
}

}  // namespace

void ApplyActivityRewards(const UserRewardData* shown, std::span<const UserReward> granted) {
  DispatchRewards(granted);
  if (LoginManager* lobby = LoginManager::instance().get()) {
    const int gold = NotFlown(UserRewardType::Gold, shown, granted);
    const int energy = NotFlown(UserRewardType::Energy, shown, granted);
    if (gold > 0) {
      lobby->set_gold(lobby->gold() + gold);
      if (ICardTalents* talents = FindNeighbour<ICardTalents>()) talents->CheckGold();
    }
    if (energy > 0) lobby->set_energy(lobby->energy() + energy);
  }

  Mini_UnLockSkill* popup = Registered<Mini_UnLockSkill>();
  if (!shown || !popup) return;
  Mini_Database* database = Registered<Mini_Database>();
  // Marking it a level reward keeps this show from starting the lobby's first-time steps.
  popup->Show({{.name = shown->name,
                .count = shown->count,
                .type = shown->type,
                .stage = 0,
                .sprite = database ? database->GetItemSprite(shown->name) : nullptr}});
}

}  // namespace Kestrova
