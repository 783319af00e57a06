#pragma once

#include <cstdint>
#include <vector>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/AccessoryStore.h"
#include "playerdata/rules/Rewards.h"
#include "playerdata/stored/Active.h"

namespace Kestrova {

/// The tasks and chests of the day and the week, the achievements and the weekly sign-in.
class Quests {
 public:
  Quests(const design::Catalog& catalog, const Rewards& rewards, const AccessoryStore& accessories)
      : catalog_(catalog), rewards_(rewards), accessories_(accessories) {}

  static bool Serves(UserActiveType type) { return type == UserActiveType::Day || type == UserActiveType::Week; }

  IUserData::Actives QueryActives(UserActiveType type) const;
  UserRewards CollectActive(std::uint32_t activeID, UserActiveType type) const;
  UserRewards CollectActiveQuest(std::uint32_t questID, UserActiveType type) const;
  std::vector<UserQuest> QueryAchievements() const;
  UserRewards CollectAchievementQuest(std::uint32_t questID) const;
  IUserData::SignIn QuerySignIn() const;
  UserRewards CollectSignIn() const;

 private:
  const design::Actives& ListsOf(UserActiveType type) const;
  /// The count of the period, except that the achievement kinds are measured from the collection.
  int MeasureQuest(UserQuest::Type type, ActiveType period) const;
  int OwnedAccessoryStyles() const;
  UserActive ChestRecord(const std::string& name, std::size_t position, bool isCollected) const;
  UserQuest QuestRecord(const std::string& name, std::size_t position, ActiveType period, bool isCollected) const;

  const design::Catalog& catalog_;
  const Rewards& rewards_;
  const AccessoryStore& accessories_;
};

}  // namespace Kestrova
