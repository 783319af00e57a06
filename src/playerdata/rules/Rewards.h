#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "playerdata/design/Catalog.h"
#include "playerdata/rules/AccessoryStore.h"
#include "playerdata/rules/EnergyBudget.h"

namespace Kestrova {

/// The picks of one draw from the first pool of that name; none without such a pool.
design::RewardList DrawFromPool(std::string_view poolName, std::span<const UserStage::RewardPool> pools);

/// What was drawn while there were no design tables. The next list that is granted takes it along.
design::RewardList& PendingRewards();

/// Turns designed rewards into saved progress.
class Rewards {
 public:
  Rewards(const design::Catalog& catalog, const EnergyBudget& energy, AccessoryStore& accessories)
      : catalog_(catalog), energy_(energy), accessories_(accessories) {}

  /// Absent when it came to nothing that can be listed. A name that its table lacks is logged.
  std::optional<UserReward> ApplyOneReward(UserRewardData reward) const;
  /// Grants the pending rewards and then these.
  std::vector<UserReward> ApplyRewards(const design::RewardList& rewards) const;
  /// The same for one of several lists; `granted` becomes present and gains the entries.
  void ApplyRewards(UserRewards& granted, const design::RewardList& rewards) const;

  UserRewards ApplyReward(std::string_view poolName) const;

 private:
  /// Each answers the id to list, or 0.
  std::uint32_t Apply(UserRewardData& reward) const;
  std::uint32_t AddPoolKeys(const UserRewardData& reward) const;
  std::uint32_t AddCards(const UserRewardData& reward) const;
  std::uint32_t AddAccessory(UserRewardData& reward) const;

  bool AreCardPlacesFull() const;

  const design::Catalog& catalog_;
  const EnergyBudget& energy_;
  AccessoryStore& accessories_;
};

}  // namespace Kestrova
