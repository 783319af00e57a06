/*
 * Works out which stage rewards are earned from the saved stage results, and grants those not yet
 * collected. Nothing is written when a reward becomes earned: its flag is computed on demand until
 * collection saves it. Listing and collecting by id number the rewards alike, from the stage's
 * first id in table order.
 */
#include "playerdata/rules/StageRewards.h"

#include "playerdata/rules/Reach.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

using Flag = UserStageReward::Flag;

bool IsEarned(const design::LevelStage& place, const design::StageReward& reward) {
  using StageFlag = IUserData::StageFlag;
  const engine::Flags<StageFlag> results = saved::StageFlag(place.level.name, place.index).value();
  switch (reward.condition) {
    case UserStageReward::Condition::Normal:
      return results.Has(StageFlag::Normal);
    case UserStageReward::Condition::Once:
      return results.Has(StageFlag::Once);
    case UserStageReward::Condition::NoDamage:
      return results.Has(StageFlag::NoDamage);
    case UserStageReward::Condition::KillCount:
      // Kills count only in a cleared stage. For a condition value of 50, a best of 50 is enough
      // and 49 is not.
      return results.Has(StageFlag::Normal) &&
             saved::StageKillCount(place.level.name, place.index).value() >= reward.conditionValue;
  }
  return false;
}

engine::Flags<Flag> GetStageRewardFlag(const design::LevelStage& place, const design::StageReward& reward) {
  engine::Flags<Flag> flag = saved::StageRewardFlag(place.level.name, place.index, reward.name).value();
  // Saved bits take precedence. Only a reward without any is judged by the results, so a collected
  // one keeps its state whatever the results say later.
  if (flag.bits() == 0) flag.Set(Flag::Unlock, IsEarned(place, reward));
  return flag;
}

}  // namespace

std::vector<UserStageReward> ListStageRewards(const design::LevelStage& place) {
  std::vector<UserStageReward> list;
  for (std::uint32_t id = place.firstRewardID; const design::StageReward& reward : place.stage.indirectRewards) {
    list.push_back(
        {reward.name, id++, GetStageRewardFlag(place, reward), reward.condition, reward.conditionValue, reward.values});
  }
  return list;
}

UserRewards StageRewards::CollectStageReward(std::uint32_t stageRewardID) const {
  UserRewards granted;
  for (const design::LevelStage& place : ReachableStages(catalog_)) {
    for (std::uint32_t id = place.firstRewardID; const design::StageReward& reward : place.stage.indirectRewards) {
      // The id must advance on every reward, matched or not, to stay in step with
      // ListStageRewards.
      if (id++ == stageRewardID) ApplyStageRewards(granted, place, reward);
    }
  }
  return granted;
}

UserRewards StageRewards::CollectStageRewards() const {
  UserRewards granted;
  for (const design::LevelStage& place : ReachableStages(catalog_)) {
    for (const design::StageReward& reward : place.stage.indirectRewards) ApplyStageRewards(granted, place, reward);
  }
  return granted;
}

void StageRewards::ApplyStageRewards(UserRewards& granted, const design::LevelStage& place,
                                     const design::StageReward& reward) const {
  const engine::Flags<Flag> flag = GetStageRewardFlag(place, reward);
  if (!flag.Has(Flag::Unlock) || flag.Has(Flag::Collected)) return;
  // Both bits are saved, because a nonzero flag is no longer completed with Unlock when read.
  // Saving them also makes a second collection return early.
  saved::StageRewardFlag(place.level.name, place.index, reward.name).Set({Flag::Unlock, Flag::Collected});
  rewards_.ApplyRewards(granted, reward.values);
}

}  // namespace Kestrova
