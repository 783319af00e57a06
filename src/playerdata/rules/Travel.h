#pragma once

#include <cstdint>

#include "playerdata/IUserData.h"
#include "playerdata/design/Tables.h"
#include "playerdata/rules/EnergyBudget.h"
#include "playerdata/rules/Rewards.h"
#include "playerdata/stored/Records.h"

namespace Kestrova {

/// What accrues while the player is away: the travel, and the earlier gold box. The two share one saved start, so
/// collecting either restarts the other.
class Travel {
 public:
  Travel(const design::Tables& tables, const EnergyBudget& energy, const Rewards& rewards)
      : tip_(tables._tip), goldBox_(tables._tip_v0), energy_(energy), rewards_(rewards) {}

  IUserData::Tip QueryTip() const;
  UserRewards CollectTip() const;
  UserRewards UseTip() const;
  UserRewards UseTipAd() const;

  UserTip QueryGoldBox() const;
  int CollectGoldBox() const;

 private:
  /// In ticks.
  std::int64_t QuickTravelWorth() const;
  /// Counts the quick travel and grants it. The start stays, so each one yields the same until the next collection.
  UserRewards TravelQuickly(int TipUsed::*way) const;

  const design::Tip& tip_;
  const design::Refill& goldBox_;
  const EnergyBudget& energy_;
  const Rewards& rewards_;
};

}  // namespace Kestrova
