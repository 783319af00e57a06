#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/core/Object.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

/// A reward that unlocks when the results in its stage meet a condition.
struct UserStageReward {
  enum class Condition { Normal, Once, NoDamage, KillCount };
  enum class Flag { Unlock = 1, Collected = 2 };

  std::string name;
  /// Counts through the stage rewards of all levels.
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  Condition condition{};
  int conditionValue = 0;
  std::vector<UserRewardData> values;
};

/// A stage in the list of levels.
struct UserStage {
  struct RewardPoolOption {
    static void Describe(engine::Type<RewardPoolOption>& type);

    float chance = 0;
    UserRewardData value;
  };

  /// What a level can draw from by name.
  struct RewardPool {
    static void Describe(engine::Type<RewardPool>& type);

    std::string name;
    std::vector<RewardPoolOption> options;
  };

  std::string name;
  /// Counts through the stages of all levels.
  std::uint32_t id = 0;
  int energy = 0;
  /// The direct rewards; present only while the stage is locked.
  std::optional<std::vector<UserRewardData>> rewards;
  /// One for each stage reward; present only once the stage is unlocked.
  std::optional<std::vector<engine::Flags<UserStageReward::Flag>>> rewardFlags;
};

/// A level that the player has reached.
struct UserLevel {
  std::string name;
  std::uint32_t id = 0;
  int energy = 0;
  std::vector<UserStage> stages;
};

/// A stage in the earlier reward list, which pays gold and super weapons.
struct UserStage_v0 {
  enum class Flag { Unlock = 1, Collected = 2 };
  enum class RewardType { Gold, Weapon };

  std::string name;
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  RewardType rewardType{};
  int rewardCount = 0;
};

/// A skill won by the first clear of a level.
struct UserSkill {
  std::string name;
};

/// A super weapon won from the earlier reward list.
struct UserWeapon {
  enum class Flag { Selected = 1 };

  std::string name;
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
};

}  // namespace Kestrova
