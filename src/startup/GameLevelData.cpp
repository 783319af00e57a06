/*
 * Adapts the level's result and reward interfaces to the player-data service, adding the player's
 * ID that each object was built with. Submissions go straight through with their flags translated,
 * and the service's task is returned for the caller to await. Rewards also need their answer
 * converted on the way back.
 */
#include "startup/GameLevelData.h"

namespace Kestrova {

engine::Flags<IUserData::StageFlag> GameLevelData::ToStageFlag(engine::Flags<Flag> flag) {
  // Damage yields an empty set of flags, not a flag of its own; a run without HasBeenDamaged
  // yields NoDamage.
  if (flag.Has(Flag::HasBeenDamaged)) return {};
  return IUserData::StageFlag::NoDamage;
}

engine::Task GameLevelData::SubmitStage(engine::Flags<Flag> flag, int stage, int killCount, int gold, int rage, int exp,
                                        int expMax, std::vector<std::string> skills,
                                        std::function<void(int)> onComplete) {
  return IUserData::instance()->SubmitStage(userID_, ToStageFlag(flag), stage, killCount, gold, rage, exp, expMax,
                                            std::move(skills), std::move(onComplete));
}

engine::Task GameLevelData::SubmitLevel(engine::Flags<Flag> flag, int stage, int killCount, int gold,
                                        std::function<void(bool)> onComplete) {
  return IUserData::instance()->SubmitLevel(userID_, ToStageFlag(flag), stage, killCount, gold, std::move(onComplete));
}

engine::Task GameRewardData::ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) {
  // The callback holds copies of the pool name and of onComplete and does not capture this, so it
  // does not depend on this object when the answer comes.
  return IUserData::instance()->ApplyReward(userID_, poolName, [poolName, onComplete](const UserRewards& granted) {
    Rewards answer;
    // A missing result is treated like an empty list, so onComplete is still reported to, with no
    // values.
    for (const UserReward& reward : granted.value_or(std::vector<UserReward>())) {
      answer.values.push_back({reward.name, reward.count});
    }
    // The pool name is filled in only when something was granted. Two rewards from a pool give two
    // values and its name; none leave the name as Rewards initialises it.
    if (!answer.values.empty()) answer.poolName = poolName;
    Report(onComplete, answer);
  });
}

}  // namespace Kestrova
