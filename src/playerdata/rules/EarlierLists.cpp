/*
 * Tracks the earlier stage list through saved flags, and the skills and weapons won through saved
 * names. CollectLevelLegacy sets Unlock on passed stages, CollectStage demands that flag, pays out
 * and sets Collected, and QueryStages uses Collected to choose which level to show. Weapons are
 * saved by name but selected by id, so both weapon methods go through the catalog's table.
 */
#include "playerdata/rules/EarlierLists.h"

#include <algorithm>

#include "playerdata/rules/Currency.h"
#include "playerdata/rules/Reach.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

using Flag = UserStage_v0::Flag;

bool IsCollected(const design::LevelStage& place) {
  return saved::EarlierStageFlag(place.id).value().Has(Flag::Collected);
}

/// The gold and the weapons among a stage's rewards, whatever their conditions. Any accessory stands for a weapon.
design::RewardList PayoutOf(const design::Stage& stage) {
  design::RewardList payout;
  for (const design::StageReward& reward : stage.indirectRewards) {
    for (const UserRewardData& value : reward.values) {
      if (value.type == UserRewardType::Gold || value.type == UserRewardType::Accessory) payout.push_back(value);
    }
  }
  return payout;
}

UserStage_v0 RecordOf(const design::LevelStage& place) {
  UserStage_v0 record{place.stage.name, place.id, saved::EarlierStageFlag(place.id).value()};
  // The record has room for one reward, so the last of the payout is shown, while CollectStage
  // pays all of them. Gold followed by an accessory shows as a weapon.
  if (const design::RewardList payout = PayoutOf(place.stage); !payout.empty()) {
    const bool isGold = payout.back().type == UserRewardType::Gold;
    record.rewardType = isGold ? UserStage_v0::RewardType::Gold : UserStage_v0::RewardType::Weapon;
    record.rewardCount = payout.back().count;
  }
  return record;
}

}  // namespace

void EarlierLists::CollectLevelLegacy(std::span<const design::LevelStage> passed, bool isFirstClear) {
  for (const design::LevelStage& place : passed) {
    saved::EarlierStageFlag(place.id).Set(Flag::Unlock);
    if (!isFirstClear) continue;
    for (const UserRewardData& reward : place.stage.directRewards) {
      if (reward.type == UserRewardType::Card) saved::Skills().Append(reward.name);
    }
  }
}

std::vector<UserStage_v0> EarlierLists::QueryStages() const {
  const std::span<const design::LevelStage> reachable = ReachableStages(catalog_);
  // Keeps back() below from being called on an empty span.
  if (reachable.empty()) return {};
  // The first reachable stage that is not collected decides the level. Once all are collected, the
  // last reachable level stays on show.
  const auto open = std::ranges::find_if_not(reachable, IsCollected);
  const design::Level& level = open == reachable.end() ? reachable.back().level : open->level;

  std::vector<UserStage_v0> list;
  for (const design::LevelStage& place : catalog_.StagesOf(level)) list.push_back(RecordOf(place));
  return list;
}

bool EarlierLists::CollectStage(std::uint32_t stageID) const {
  const design::LevelStage* place = design::FromID(ReachableStages(catalog_), stageID);
  // Refuses a stage that is out of reach, not yet passed or already collected, before anything is
  // paid.
  if (!place || !saved::EarlierStageFlag(stageID).value().Has(Flag::Unlock) || IsCollected(*place)) return false;

  for (const UserRewardData& value : PayoutOf(place->stage)) {
    if (value.type == UserRewardType::Gold) {
      Currency::Gold().Add(value.count);
    } else {
      // The weapon is saved under the stage's name, not the accessory's, and QueryWeapons looks up
      // that same name in the weapon table.
      saved::Weapons().Append(place->stage.name);
    }
  }
  saved::EarlierStageFlag(stageID).Set(Flag::Collected);
  return true;
}

std::vector<UserSkill> EarlierLists::QuerySkills() const {
  std::vector<UserSkill> list;
  for (std::string& name : saved::Skills().value()) list.push_back({std::move(name)});
  return list;
}

std::vector<UserWeapon> EarlierLists::QueryWeapons() const {
  std::vector<UserWeapon> list;
  for (const std::string& name : saved::Weapons().value()) {
    const design::Named* weapon = catalog_.weapons.Find(name);
    // A saved name that the table does not hold is reported and left out, and the rest of the list
    // is still returned.
    if (!weapon) {
      saved::Weapons().ReportMalformed();
      continue;
    }
    list.push_back({name, catalog_.weapons.IDOf(*weapon)});
    list.back().flag.Set(UserWeapon::Flag::Selected, list.back().id == saved::SelectedWeapon().value());
  }
  return list;
}

bool EarlierLists::SelectWeapon(std::uint32_t weaponID) const {
  const design::Named* weapon = catalog_.weapons.Find(weaponID);
  // The weapon must be in the table and also among those won. Otherwise the earlier selection
  // stays.
  if (!weapon || std::ranges::count(saved::Weapons().value(), weapon->name) == 0) return false;
  saved::SelectedWeapon().set_value(weaponID);
  return true;
}

}  // namespace Kestrova
