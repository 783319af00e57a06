#pragma once

#include <cstdint>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/EnergyBudget.h"
#include "playerdata/rules/HeroProperty.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// The road of levels: what is open, starting a run, and collecting it afterwards.
class Levels {
 public:
  Levels(const design::Catalog& catalog, const EnergyBudget& energy, const Rewards& rewards, const HeroProperty& hero)
      : catalog_(catalog), energy_(energy), rewards_(rewards), hero_(hero) {}

  IUserData::Levels QueryLevels() const;
  IUserData::Stage QueryStage(std::uint32_t stageID) const;
  IUserData::LevelProperty ApplyLevel(std::uint32_t levelID, int closestStage) const;
  IUserData::StageProperty ApplyStage(std::uint32_t stageID) const;
  UserRewards CollectLevel() const;

 private:
  /// Null for a level that is still locked.
  const design::Level* FindUnlocked(std::uint32_t levelID) const;
  /// Replaces a run that was never collected.
  void StartRun(const design::LevelStage& entry) const;

  const design::Catalog& catalog_;
  const EnergyBudget& energy_;
  const Rewards& rewards_;
  const HeroProperty& hero_;
};

}  // namespace Kestrova
