/*
 * Grants designed rewards by changing saved counts, levels and menu flags, and lists what was
 * granted. ApplyRewards puts the pending rewards in front of the new ones and sends each through
 * ApplyOneReward to Apply, which picks the handler by type. A handler's id goes into the list, and
 * 0 keeps the reward off it.
 */
#include "playerdata/rules/Rewards.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "playerdata/rules/ChanceWalk.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

/// The id that is listed for currencies and counters.
constexpr std::uint32_t kCounterID = 1;

// A type of its own gives the pending list its own global instance.
struct Pending {
  design::RewardList rewards;
};

template <class Row>
const Row* FindRewarded(const design::Table<Row>& table, const UserRewardData& reward) {
  const Row* row = table.Find(reward.name);
  if (!row) engine::LogError("Cannot grant \"{}\": {} has no such row", reward.name, table.title());
  return row;
}

// A name without a row leaves the count untouched and answers 0.
template <class Row>
std::uint32_t AddToCount(const design::Table<Row>& table, const UserRewardData& reward, const StoredInt& count) {
  const Row* row = FindRewarded(table, reward);
  if (!row) return 0;
  count.Add(reward.count);
  return table.IDOf(*row);
}

void UnlockOnce(MenuFlag feature) {
  if (!saved::Menu().value().HasAny(feature)) saved::Menu().Set(feature);
}

/// What the guide level gives opens no screen yet.
void UnlockAfterGuide(MenuFlag feature) {
  // A feature held back here is not remembered; a later reward of the same kind tries again.
  if (saved::UnlockedLevel().value() > 0) UnlockOnce(feature);
}

void AddCardsCapacity(int count) {
  // The first capacity reward also switches the menu from CardUpgradeFirst to CardUnlock; later
  // ones only add places.
  if (!saved::Menu().value().HasAny(MenuFlag::CardUnlock)) {
    saved::Menu().Clear(MenuFlag::CardUpgradeFirst);
    saved::Menu().Set(MenuFlag::CardUnlock);
  }
  saved::CardsCapacity().Add(count);
}

}  // namespace

// An unknown pool and a draw without picks both give an empty list.
design::RewardList DrawFromPool(std::string_view poolName, std::span<const UserStage::RewardPool> pools) {
  const auto pool = std::ranges::find(pools, poolName, &UserStage::RewardPool::name);
  if (pool == pools.end()) return {};
  design::RewardList picks;
  ChanceWalk walk;
  for (const UserStage::RewardPoolOption& option : pool->options) {
    if (walk.Picks(option.chance)) picks.push_back(option.value);
  }
  return picks;
}

design::RewardList& PendingRewards() { return engine::Global<Pending>().rewards; }

std::optional<UserReward> Rewards::ApplyOneReward(UserRewardData reward) const {
  // Apply may change the count of this copy, so the entry is built afterwards and shows what was
  // really granted.
  const std::uint32_t id = Apply(reward);
  if (id == 0) return std::nullopt;
  return UserReward{std::move(reward.name), id, reward.type, reward.count};
}

std::vector<UserReward> Rewards::ApplyRewards(const design::RewardList& rewards) const {
  UserRewards granted;
  ApplyRewards(granted, rewards);
  return std::move(*granted);
}

void Rewards::ApplyRewards(UserRewards& granted, const design::RewardList& rewards) const {
  // Emptying the pending list before anything is granted keeps its rewards from being paid out
  // twice.
  design::RewardList due = std::exchange(PendingRewards(), {});
  due.insert(due.end(), rewards.begin(), rewards.end());
  // Present but empty means that a grant took place with nothing to list, whereas absent means
  // that there was none.
  if (!granted) granted.emplace();
  for (const UserRewardData& reward : due) {
    if (auto entry = ApplyOneReward(reward)) granted->push_back(std::move(*entry));
  }
}

UserRewards Rewards::ApplyReward(std::string_view poolName) const {
  return ApplyRewards(DrawFromPool(poolName, catalog_.tables._rewardPools));
}

std::uint32_t Rewards::Apply(UserRewardData& reward) const {
  switch (reward.type) {
    case UserRewardType::PurchasePoolKey:
      return AddPoolKeys(reward);
    case UserRewardType::Card:
      return AddCards(reward);
    case UserRewardType::Accessory:
      return AddAccessory(reward);
    case UserRewardType::Role:
      return AddToCount(catalog_.roles, reward, saved::RoleCount(reward.name));
    case UserRewardType::Item:
      return AddToCount(catalog_.items, reward, saved::ItemCount(reward.name));
    case UserRewardType::CardsCapacity:
      AddCardsCapacity(reward.count);
      return kCounterID;
    case UserRewardType::Diamond:
      Currency::Diamond().Add(reward.count);
      return kCounterID;
    case UserRewardType::Gold:
      Currency::Gold().Add(reward.count);
      return kCounterID;
    case UserRewardType::Energy:
      energy_.Add(reward.count);
      return kCounterID;
    case UserRewardType::EnergyMax:
      saved::EnergyMaxBonus().Add(reward.count);
      return kCounterID;
    case UserRewardType::Active:
      AppendActive(reward.count);
      return kCounterID;
  }
  return 0;
}

std::uint32_t Rewards::AddPoolKeys(const UserRewardData& reward) const {
  UnlockAfterGuide(MenuFlag::PurchasesUnlock);
  // The keys are kept even for a pool that does not exist yet.
  saved::PoolKeys(reward.name).Add(reward.count);
  // Keys for an unknown pool are saved but not listed, since the answer is 0.
  const design::PurchasePool* pool = catalog_.purchasePools.Find(reward.name);
  return pool ? catalog_.purchasePools.IDOf(*pool) : 0;
}

std::uint32_t Rewards::AddCards(const UserRewardData& reward) const {
  const design::Card* card = FindRewarded(catalog_.cards, reward);
  // A count below 1 must stop here, or a new card would be owned with a negative number of spares.
  if (!card || reward.count < 1) return 0;

  // Grades start at the second card style: style id 2 gives grade 1, while style id 1 gives 0,
  // which AppendGradedQuest ignores.
  const int grade = catalog_.cardStyles.IDOf(card->styleName) - 1;
  AppendQuest(UserQuest::Type::Cards, reward.count);
  AppendGradedQuest(UserQuest::Type::Cards, grade, reward.count);

  UnlockOnce(MenuFlag::CardsUnlock);
  if (!saved::Menu().value().HasAny(MenuFlag::CardUnlock)) UnlockOnce(MenuFlag::CardUpgrade);

  // Ownership is read before the level is written, since it decides how many copies become spares:
  // 3 copies give 2 spares for a new card and 3 for an owned one.
  const bool isNew = !saved::OwnsCard(card->name);
  if (isNew) {
    // The places are checked before the new card gets its level, so that it does not count itself.
    // With 3 places, CardReplace is set by the fourth card.
    if (AreCardPlacesFull()) UnlockOnce(MenuFlag::CardReplace);
    saved::CardLevel(card->name).set_value(0);
  }
  // The first copy becomes the card itself.
  saved::SpareCards(card->name).Add(isNew ? reward.count - 1 : reward.count);
  return catalog_.cards.IDOf(*card);
}

std::uint32_t Rewards::AddAccessory(UserRewardData& reward) const {
  const design::Accessory* kind = FindRewarded(catalog_.accessories, reward);
  if (!kind) return 0;

  // A stage that the kind lacks would never be loaded again.
  reward.count = std::clamp(reward.count, 0, catalog_.StagesOf(*kind).top());
  AppendQuest(UserQuest::Type::Accessories);
  // For an accessory the count is its stage, not a quantity, so one piece is counted. Stage 2
  // falls under grade 1, and stages 0 and 1 have no grade.
  AppendGradedQuest(UserQuest::Type::Accessories, reward.count - 1);
  UnlockAfterGuide(MenuFlag::RolesUnlock);

  // The id listed is that of the new piece, not of its row in the catalog.
  const std::uint32_t id = accessories_.DrawID();
  accessories_.CreateAccessory({id, kind, reward.count});
  return id;
}

bool Rewards::AreCardPlacesFull() const {
  return std::ranges::count_if(catalog_.cards, saved::OwnsCard, &design::Card::name) >= saved::CardsCapacity().value();
}

}  // namespace Kestrova
