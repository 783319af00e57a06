/*
 * Brings the screens' local copies into line with granted rewards and builds the popup entries for
 * them. One pass over the rewards updates the card collection, the shop and the lobby on the spot,
 * while accessories, roles and items are gathered and handed to the role cache after the loop.
 * Each target is looked up once and may be null: its update is then left out, but whether the
 * reward gets an entry does not depend on it.
 */
#include "screens/economy/purchase/RewardDispatch.h"

#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

std::vector<Mini_UnLockSkill::Skill> DispatchRewards(std::span<const UserReward> rewards,
                                                     const RewardDispatchSwitches& switches) {
  auto* cards = Registered<MiniCarLevelLoginManager>();
  IStoreMirrors* store = switches.store ? switches.store : FindNeighbour<IStoreMirrors>();
  Mini_Database* database = Registered<Mini_Database>();
  LoginManager* lobby = LoginManager::instance().get();

  std::vector<Mini_UnLockSkill::Skill> entries;
  std::vector<std::uint32_t> accessories, roles;
  std::vector<UserItem> items;
  for (const UserReward& reward : rewards) {
    bool isShown = true;
    int stage = 0;
    switch (reward.type) {
      case UserRewardType::Card:
        if (cards) {
          cards->GetCardEvent(reward.id);
          if (const MiniCarLevelLoginData* record = cards->GetDicData().Find(reward.name)) stage = record->styleIndex;
        }
        break;
      case UserRewardType::PurchasePoolKey:
        // Only the pool's name is passed, not the count: the shop reads its keys again instead of
        // adding to its copy.
        if (store) store->AddKeysEvent(reward.name);
        break;
      case UserRewardType::Energy:
        if (switches.creditEnergy && lobby) lobby->set_energy(lobby->energy() + reward.count);
        break;
      case UserRewardType::EnergyMax:
        if (lobby) lobby->set_energyMax(lobby->energyMax() + reward.count);
        isShown = false;
        break;
      case UserRewardType::Diamond:
        // Works on the shop's running balance, so several diamond rewards add up: from 100, gains
        // of 20 and 30 store 120 and then 150.
        if (store) store->UpdataDimandText(store->diamondNum() + reward.count);
        break;
      // Gear, roles and items are shown too: a chest or a product that gives one would otherwise open an empty
      // popup.
      case UserRewardType::Accessory:
        accessories.push_back(reward.id);
        break;
      case UserRewardType::Role:
        roles.push_back(reward.id);
        break;
      case UserRewardType::Item:
        items.push_back({.name = reward.name, .id = reward.id, .count = reward.count});
        break;
      default:
        break;
    }
    // Drops only the energy maximum, the one case that clears isShown.
    if (!isShown && !switches.showEveryReward) continue;
    entries.push_back({.name = reward.name,
                       .count = reward.count,
                       .type = reward.type,
                       .stage = switches.showEveryReward ? 0 : stage,
                       .sprite = database ? database->GetItemSprite(reward.name) : nullptr});
  }

  if (auto* cache = Registered<Mini_RoleManager>()) {
    // An empty list is not sent, so the cache hears only of the kinds that were gained.
    if (!accessories.empty()) cache->SetGainAccessory(std::move(accessories));
    if (!roles.empty()) cache->SetGainRole(std::move(roles));
    if (!items.empty()) cache->SetGainItem(std::move(items));
  }
  return entries;
}

}  // namespace Kestrova
