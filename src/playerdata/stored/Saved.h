#pragma once

#include <cstdint>
#include <string_view>

#include "playerdata/IAdvertisementData.h"
#include "playerdata/IUserData.h"
#include "playerdata/stored/Active.h"
#include "playerdata/stored/MenuFlag.h"
#include "playerdata/stored/Records.h"
#include "playerdata/stored/Stored.h"

/// The save format: every value that the service keeps. Keys hold the names of table rows and of enumeration
/// members, so renaming one orphans what was saved under it.
namespace Kestrova::saved {

/// The position of a card outside a group.
inline constexpr int kNotPlaced = -1;

StoredUnsigned PlayerID();
/// The row of the highest unlocked level.
StoredInt UnlockedLevel();
StoredRecord<Kestrova::LevelCache> LevelCache();
StoredFlags<MenuFlag> Menu();

StoredFlags<IUserData::StageFlag> StageFlag(std::string_view level, int stage);
/// How often the stage was started on its own.
StoredInt StageTries(std::string_view level, int stage);
/// The best of all runs.
StoredInt StageKillCount(std::string_view level, int stage);
StoredRecord<IUserData::StageCache> StageCache(std::string_view level, int stage);
/// Written only by the collection.
StoredFlags<UserStageReward::Flag> StageRewardFlag(std::string_view level, int stage, std::string_view reward);
StoredInt DirectRewardsGranted(std::string_view stage);
StoredFlags<UserStage_v0::Flag> EarlierStageFlag(std::uint32_t stageID);
StoredList Skills();
StoredList Weapons();
StoredUnsigned SelectedWeapon();

StoredInt Gold();
StoredInt Diamond();
/// The energy at `EnergyTime`.
StoredInt Energy(int designMax);
StoredUnsigned EnergyTime();
StoredInt EnergyMaxBonus();
/// For diamonds and for advertisements together.
StoredInt EnergyPurchases();

StoredInt LifetimeCount(UserQuest::Type type);
StoredForPeriod<int> PeriodCount(ActiveType period, UserQuest::Type type);
StoredForPeriod<int> ChestCollected(ActiveType period, std::string_view chest);
StoredForPeriod<int> QuestCollected(ActiveType period, std::string_view quest);
StoredInt AchievementCollected(std::string_view quest);
StoredForPeriod<int> SignInCollected(std::string_view chest);

StoredForPeriod<ProductSeed> ShopSeed();
StoredInt PoolKeys(std::string_view pool);
StoredInt PoolDraws(std::string_view pool);

StoredInt UnitsBought(IPurchaseData::Input offer);
StoredInt UnitsConsumed(IPurchaseData::Input offer);
StoredInt Deadline(IPurchaseData::Input offer);
StoredUnsigned PayTime(IPurchaseData::Input offer);
/// The units of its offer that had been consumed at the token's last collection.
StoredInt TokenUnits(std::string_view token);
/// The last collection of a daily token.
StoredUnsigned TokenTime(IPurchaseData::Input offer);
StoredInt TokenDays(IPurchaseData::Input offer);
StoredInt AdsWatched(const IAdvertisementData::Input& ad);
StoredInt AdsConsumed(const IAdvertisementData::Input& ad);

/// The start of both the travel and the gold box.
StoredUnsigned TipTime();
/// The gold in the box at `TipTime`.
StoredInt GoldBox();
StoredForPeriod<TipUsed> QuickTravels();

StoredName SelectedRoleGroup();
StoredName PlacedRole(std::string_view group);
StoredUnsigned EquippedAccessory(std::string_view group, std::string_view slot);
StoredInt RoleCount(std::string_view role);
StoredInt ItemCount(std::string_view item);
StoredFlags<UserTalent::Flag> TalentFlag(std::string_view talent);
StoredList AccessoryIDs(std::string_view kind, int stage);
StoredInt SlotLevel(std::string_view slot);

StoredName SelectedCardGroup();
StoredInt CardPosition(std::string_view group, std::string_view card);
StoredInt CardLevel(std::string_view card);
StoredInt SpareCards(std::string_view card);
StoredInt CardsCapacity();

bool OwnsRole(std::string_view role);
bool OwnsCard(std::string_view card);

}  // namespace Kestrova::saved
