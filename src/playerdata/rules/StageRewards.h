#pragma once

#include <cstdint>
#include <vector>

#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// The rewards of a stage with their ids and flags.
std::vector<UserStageReward> ListStageRewards(const design::LevelStage& place);

/// Collects the rewards for results in a stage.
class StageRewards {
 public:
  StageRewards(const design::Catalog& catalog, const Rewards& rewards) : catalog_(catalog), rewards_(rewards) {}

  UserRewards CollectStageReward(std::uint32_t stageRewardID) const;
  UserRewards CollectStageRewards() const;

 private:
  void ApplyStageRewards(UserRewards& granted, const design::LevelStage& place,
                         const design::StageReward& reward) const;

  const design::Catalog& catalog_;
  const Rewards& rewards_;
};

}  // namespace Kestrova
