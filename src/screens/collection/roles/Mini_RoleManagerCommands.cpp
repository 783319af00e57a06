/*
 * Sends the player's upgrade, merge and loadout commands to the player-data service and repeats
 * each accepted one in the cached copy. The cache stays untouched until the answer comes, so a
 * refusal leaves nothing to undo. On success the callback changes the cache first, because the red
 * points, checkpoints, quest counts and fighting value refreshed after it are worked out from the
 * new state. The caller's `complete` also runs after that change, while the loading overlay is
 * still up. The bulk forms read the cache once to decide how many single commands to start, and
 * start them without waiting in between.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"

namespace Kestrova {

using roles::Contains;

// Looks the tag-school card up at each call, so with none present the recount is simply skipped.
void Mini_RoleManager::RecountFightingValue() {
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->UpdateAlwFightingValue(false);
}

// Upgrades.

void Mini_RoleManager::UpGrade(std::uint32_t accessorySlotId, std::uint32_t accessoryId, std::uint32_t groupId,
                               std::function<void(bool)> complete) {
  // The answer can arrive after this object is gone, so the callback reaches the cache only
  // through this handle, and only once it has tested it.
  const engine::Handle<Mini_RoleManager> self(this);
  ShowLoading();
  RunAsk([=](IUserData& data, std::uint32_t id) {
    return data.UpgradeAccessory(id, accessorySlotId, [=](bool isDone) {
      if (isDone && self) {
        self->UpGradeSuccess(accessoryId, groupId);
        self->CheckUpGrade(groupId);
        SetCheckPoint_Change("Upgrade" + self->GetAccessoryData(accessoryId).name);
        // The lowest and highest slot level over the owned accessories, read after the raise so
        // that it counts. Levels 3, 1 and 5 report 1 and 5. The first accessory sets both;
        // starting the lowest from 0 would keep it at 0. Without accessories both are 0.
        int lowest = 0, highest = 0;
        for (std::size_t i = 0; i < self->accessorys_.size(); ++i) {
          const int level = self->SlotLevelOf(self->accessorys_[i]);
          lowest = i == 0 ? level : std::min(lowest, level);
          highest = i == 0 ? level : std::max(highest, level);
        }
        CountQuest(UserQuest::Type::AccessorySlotToUpgrade, 1);
        CountQuest(UserQuest::Type::AchievementAccessorySlot, lowest);
        CountQuest(UserQuest::Type::AchievementAccessorySlots, highest);
      } else if (!isDone) {
        engine::LogError("升级失败");
      }
      if (complete) complete(isDone);
      HideLoading();
    });
  });
}

// Finds the slot through the accessory's place in the group. An accessory that is not cached, or
// has no place there, changes nothing.
void Mini_RoleManager::UpGradeSuccess(std::uint32_t accessoryId, std::uint32_t groupId) {
  UserAccessory* accessory = FindAccessory(accessoryId);
  if (!accessory) return;
  const UserAccessoryStyle* style = FindStyle(accessory->styleID);

  std::vector<SUpgrade> costs;
  // Points into `accessorySlot_`, which must not grow or shrink before the raise at the end.
  UserAccessorySlot* raised = nullptr;
  for (const UserAccessory::Group& place : accessory->groups) {
    if (place.groupID != groupId) continue;
    const auto slot = std::ranges::find(accessorySlot_, place.slotID, &UserAccessorySlot::id);
    if (slot == accessorySlot_.end()) continue;
    raised = &*slot;
    // A slot already past its style's last entry has no price to repeat.
    if (style && slot->level >= 0 && std::size_t(slot->level) < style->levels.size()) {
      // The current level is the index of the next price: a slot at level 2 pays entry 2 and then
      // becomes level 3. The price therefore has to be read before the level goes up.
      const UserAccessoryStyle::Level& level = style->levels[slot->level];
      costs.push_back({accessoryId, level.itemName, level.itemCount});
    }
  }

  bool isAnyUsedUp = false;
  for (const SUpgrade& cost : costs) {
    for (UserItem& item : items_) {
      if (item.name != cost.itemName) continue;
      item.count -= cost.count;
      isAnyUsedUp = isAnyUsedUp || item.count < 1;
    }
  }
  // An item that is used up leaves the list instead of staying with a count of 0: 5 owned less a
  // price of 5 removes the entry.
  if (isAnyUsedUp) std::erase_if(items_, [](const UserItem& item) { return item.count < 1; });
  if (raised) ++raised->level;
}

void Mini_RoleManager::UpGradeFull(std::uint32_t accessorySlotId, std::uint32_t accessoryId, std::uint32_t groupId,
                                   std::function<void(bool)> complete) {
  const UserAccessory* accessory = FindAccessory(accessoryId);
  if (!accessory) return;
  const auto place = std::ranges::find(accessory->groups, groupId, &UserAccessory::Group::groupID);
  if (place == accessory->groups.end()) return;
  const UserAccessoryStyle* style = FindStyle(accessory->styleID);
  if (!style) return;
  const std::vector<UserAccessoryStyle::Level>& levels = style->levels;
  const int start = GetAccessorySlotData(place->slotID).level;
  if (start < 0 || std::size_t(start) >= levels.size()) return;

  // Every level is priced in the item of the first one.
  const int owned = GetUItemCount(levels[start].itemName);
  // Adds up prices from the current level until the sum passes what is owned. With prices 10, 20,
  // 30, 40, level 0 and 35 owned, the sums 10 and 30 fit and 60 does not, so two upgrades start.
  // The table's last entry is not counted, so four entries give three upgrades at most.
  int affordable = 0;
  for (std::size_t j = start, sum = 0; j < levels.size(); ++j) {
    sum += levels[j].itemCount;
    if (int(sum) > owned || j + 1 >= levels.size()) break;
    ++affordable;
  }
  // The number is fixed before the first command starts, since the cache pays for each level only
  // when its answer comes.
  for (int i = 0; i < affordable; ++i) {
    UpGrade(accessorySlotId, accessoryId, groupId, i + 1 == affordable ? complete : std::function<void(bool)>());
  }
}

// Up-stages.

void Mini_RoleManager::UpStage(std::uint32_t accessoryId, std::vector<std::uint32_t> sourceAccessoryIds,
                               std::function<void()> complete) {
  const engine::Handle<Mini_RoleManager> self(this);
  ShowLoading();
  RunAsk([=](IUserData& data, std::uint32_t id) {
    return data.UprankAccessory(id, accessoryId, sourceAccessoryIds,
                                [=](const std::optional<UserAccessory::Stage>& stage) {
                                  // A refusal comes as an absent stage. `complete` takes no
                                  // argument, so the caller cannot tell it from a success.
                                  if (!stage || !self) {
                                    if (complete) complete();
                                    HideLoading();
                                    return;
                                  }
                                  self->UpStageSuccess(accessoryId, *stage, sourceAccessoryIds);
                                  self->CheckUpStage();
                                  if (complete) complete();
                                  SetCheckPoint_Change("Upstage" + self->GetAccessoryData(accessoryId).name);
                                  CountQuest(UserQuest::Type::AccessoryToUprank, 1);
                                  RecountFightingValue();
                                  HideLoading();
                                });
  });
}

void Mini_RoleManager::UpStageSuccess(std::uint32_t accessoryId, const UserAccessory::Stage& stage,
                                      const std::vector<std::uint32_t>& sourceAccessoryIds) {
  // The accessory is changed before the sources are erased, because erasing shifts the vector and
  // would leave this pointer on another element.
  if (UserAccessory* accessory = FindAccessory(accessoryId)) {
    ++accessory->stage;
    accessory->stageDesc = stage;
  }
  std::erase_if(accessorys_,
                [&](const UserAccessory& accessory) { return Contains(sourceAccessoryIds, accessory.id); });
}

// Groups copies of the accessories by stage name, so later changes to the cache cannot disturb the
// lists being walked. Accessories whose stage has no positive count are left out.
void Mini_RoleManager::UpStageFull(std::function<void(std::vector<SUpStageResult>)> complete) {
  std::vector<std::pair<std::string, std::vector<UserAccessory>>> groups;
  for (const UserAccessory& accessory : accessorys_) {
    if (accessory.stageDesc.count <= 0) continue;
    auto group = std::ranges::find(groups, accessory.stageDesc.name, &decltype(groups)::value_type::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {accessory.stageDesc.name, {}});
    group->second.push_back(accessory);
  }

  std::vector<SUpStageResult> merges;
  const Mini_Database* database = Database();
  for (const auto& [stageName, members] : groups) {
    if (members.size() < 3 || !StagesOf(members.front().name)) continue;
    // Each run of three makes one merge: the first member is kept and the next two are consumed.
    // Seven members give two merges and leave one over.
    for (std::size_t t = 0; t < members.size() / 3; ++t) {
      const UserAccessory& destination = members[3 * t];
      const UserAccessory& last = members[3 * t + 2];
      UpStage(destination.id, {members[3 * t + 1].id, last.id});
      merges.push_back(
          {last.name, last.stage + 1,
           database ? database->GetRoleItem(last.name, last.stageDesc.name).entryIndexs : std::vector<int>()});
    }
  }
  // Called even when nothing could merge, with an empty list.
  if (complete) complete(std::move(merges));
}

// Loadouts.

void Mini_RoleManager::SetAccessory(std::uint32_t accessoryId, std::uint32_t groupId, std::uint32_t slotId,
                                    bool isEquip, std::function<void(bool)> complete) {
  // The service would take off a piece put on where it is already, and report success: what is asked is there.
  const UserAccessory* accessory = FindAccessory(accessoryId);
  // The service call is a toggle, so it is sent only when it would bring about what is asked.
  // Removing a piece that is not in that place also ends here, with success and no overlay. An
  // accessory missing from the cache goes on to the service.
  if (accessory && Contains(accessory->groups, UserAccessory::Group{groupId, slotId}) == isEquip) {
    if (complete) complete(true);
    return;
  }
  const engine::Handle<Mini_RoleManager> self(this);
  ShowLoading();
  RunAsk([=](IUserData& data, std::uint32_t id) {
    return data.SetAccessory(id, accessoryId, groupId, slotId, [=](bool isDone) {
      if (isDone && self) {
        self->SetAccessorySuccess(accessoryId, groupId, slotId);
        SetCheckPoint_Change((isEquip ? "Equip" : "Remove") + self->GetAccessoryData(accessoryId).name);
        RecountFightingValue();
      } else if (!isDone) {
        engine::LogError("装备失败");
      }
      if (complete) complete(isDone);
      HideLoading();
    });
  });
}

void Mini_RoleManager::SetAccessorySuccess(std::uint32_t accessoryId, std::uint32_t groupId, std::uint32_t slotId) {
  UserAccessory* accessory = FindAccessory(accessoryId);
  if (!accessory) return;
  // The service takes an accessory off the place it holds already, and otherwise puts it there in place of the
  // one before; the cache does the same, whichever the screen meant.
  const UserAccessory::Group place{groupId, slotId};
  // Still reachable after the check in `SetAccessory`: two equal commands started before the first
  // answer both pass it, and the second answer takes the piece off again.
  if (Contains(accessory->groups, place)) {
    std::erase(accessory->groups, place);
    return;
  }
  // A place is a group and slot pair, so the accessory keeps its places in other groups. Only the
  // inner lists change, which keeps `accessory` valid.
  for (UserAccessory& other : accessorys_) std::erase(other.groups, place);
  accessory->groups.push_back(place);
}

void Mini_RoleManager::SetRole(std::uint32_t roleID, std::uint32_t groupID, std::function<void(bool)> complete) {
  // Likewise a role chosen for the group it holds already would leave it.
  const auto role = std::ranges::find(roles_, roleID, &UserRole::id);
  if (role != roles_.end() && Contains(role->groupIDs, groupID)) {
    if (complete) complete(true);
    return;
  }
  const engine::Handle<Mini_RoleManager> self(this);
  ShowLoading();
  RunAsk([=](IUserData& data, std::uint32_t id) {
    return data.SetRole(id, roleID, groupID, [=](bool isDone) {
      if (isDone && self) {
        self->SetRoleSuccess(roleID, groupID);
        SetCheckPoint_Change("Role" + self->GetRoleData(roleID).name);
        RecountFightingValue();
      } else if (!isDone) {
        engine::LogError("失败");
      }
      if (complete) complete(isDone);
      HideLoading();
    });
  });
}

void Mini_RoleManager::SetRoleSuccess(std::uint32_t roleId, std::uint32_t groupId) {
  const auto role = std::ranges::find(roles_, roleId, &UserRole::id);
  if (role == roles_.end()) return;
  // As the service does: a role chosen again for its own group leaves it; otherwise it takes the group over.
  if (Contains(role->groupIDs, groupId)) {
    std::erase(role->groupIDs, groupId);
    return;
  }
  // Clearing the group from every role first keeps it with one holder at most; the role's other
  // groups stay.
  for (UserRole& other : roles_) std::erase(other.groupIDs, groupId);
  role->groupIDs.push_back(groupId);
  roleId_ = roleId;
}

}  // namespace Kestrova
