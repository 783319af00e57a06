#pragma once

#include "level/services/ILevelData.h"
#include "level/services/IRewardData.h"
#include "playerdata/IUserData.h"

namespace Kestrova {

/// Passes a level's results on to the player-data service, for one player.
class GameLevelData final : public ILevelData {
 public:
  /// The service counts every submitted stage as cleared, so only a clear without damage needs saying.
  static engine::Flags<IUserData::StageFlag> ToStageFlag(engine::Flags<Flag> flag);

  explicit GameLevelData(std::uint32_t userID) : userID_(userID) {}

  engine::Task SubmitStage(engine::Flags<Flag> flag, int stage, int killCount, int gold, int rage, int exp, int expMax,
                           std::vector<std::string> skills, std::function<void(int)> onComplete) override;
  engine::Task SubmitLevel(engine::Flags<Flag> flag, int stage, int killCount, int gold,
                           std::function<void(bool)> onComplete) override;

 private:
  std::uint32_t userID_;
};

/// Passes a level's reward draws on to the player-data service, for one player.
class GameRewardData final : public IRewardData {
 public:
  explicit GameRewardData(std::uint32_t userID) : userID_(userID) {}

  engine::Task ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) override;

 private:
  std::uint32_t userID_;
};

}  // namespace Kestrova
