#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

enum class UserActiveType { Day, Week };

/// A chest that opens at so many active points or login days.
struct UserActive {
  enum class Flag { Collected = 1 };

  std::string name;
  /// Its position in its list, from 1.
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  int exp = 0;
  std::vector<UserRewardData> rewards;
};

/// A task or an achievement, with the progress `count` towards `capacity`.
struct UserQuest {
  enum class Type {
    Login,
    Talents,
    CardToUpgrade,
    Cards,
    Cards1,
    Cards2,
    Cards3,
    Accessories,
    Accessories1,
    Accessories2,
    Accessories3,
    AccessorySlotToUpgrade,
    AccessoryToUprank,
    Purchase,
    Purchases,
    Tip,
    Stage,
    KillCount,
    KillBoss,
    GoldsToGet,
    GoldsToUse,
    DiamondsToGet,
    DiamondsToUse,
    EnergiesToUse,
    EnergiesToBuy,
    Buy,
    AchievementLevels,
    AchievementCard,
    AchievementAccessoryStyles,
    AchievementAccessorySlot,
    AchievementAccessorySlots,
    AchievementRoles,
    /// Holds the active points.
    Unknown,
  };
  enum class Flag { Collected = 1 };

  std::string name;
  /// Its position in its list, from 1.
  std::uint32_t id = 0;
  Type type{};
  engine::Flags<Flag> flag;
  int count = 0;
  int capacity = 0;
  std::vector<UserRewardData> rewards;
};

}  // namespace Kestrova
