/*
 * Binds each saved value to its key, its stored type and the value it has before the first write.
 * An accessor only builds a small handle; the store is touched when a caller uses that handle, for
 * example through `value` or `Add`. OwnsRole and OwnsCard differ in that they read the store at
 * once. Keys are a fixed prefix, often followed by names or numbers that Key joins on. Prefixes
 * and the order of parts belong to the save format: after a change, earlier saves stay under a key
 * that is no longer read.
 */
#include "playerdata/stored/Saved.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/Enum.h"

namespace Kestrova::saved {
namespace {

constexpr char NAME_SPACE_USER_ID[] = "UserLevelID";
constexpr char NAME_SPACE_USER_LEVEL[] = "UserLevel";
constexpr char NAME_SPACE_USER_LEVEL_CACHE[] = "UserLevelCache";
constexpr char NAME_SPACE_USER_STAGE_FLAG[] = "UserStageFlag";
constexpr char NAME_SPACE_USER_STAGE_CACHE[] = "UserStageCache";
constexpr char NAME_SPACE_USER_STAGE_CACHE_TIMES[] = "UserStageCacheTimes";
constexpr char NAME_SPACE_USER_STAGE_KILL_COUNT[] = "UserStageKillCount";

constexpr int kNotOwned = -1;
constexpr int kFirstCardsCapacity = 3;

// Enumerators enter the key by name, not by number, so reordering an enumeration leaves the keys
// as they were.
template <class Part>
std::string KeyPart(const Part& part) {
  if constexpr (std::is_enum_v<Part>) {
    return std::string(engine::EnumName(part));
  } else {
    return fmt::format("{}", part);
  }
}

// Puts nothing between the parts. Callers pass SEPARATOR where two parts could run together:
// without it, level "Forest1" with stage 2 and level "Forest" with stage 12 would both end in
// "Forest12".
std::string Key(const auto&... parts) { return (KeyPart(parts) + ...); }

// Level "Forest" and stage 2 under the prefix "UserStageFlag" give "UserStageFlagForest,2".
std::string GetStageNameSpace(std::string_view prefix, std::string_view level, int stage) {
  return Key(prefix, level, SEPARATOR, stage);
}

}  // namespace

StoredUnsigned PlayerID() { return StoredUnsigned(NAME_SPACE_USER_ID); }
StoredInt UnlockedLevel() { return StoredInt(NAME_SPACE_USER_LEVEL); }
StoredRecord<Kestrova::LevelCache> LevelCache() {
  return StoredRecord<Kestrova::LevelCache>(NAME_SPACE_USER_LEVEL_CACHE);
}
StoredFlags<MenuFlag> Menu() { return StoredFlags<MenuFlag>("UserFlag"); }

StoredFlags<IUserData::StageFlag> StageFlag(std::string_view level, int stage) {
  return StoredFlags<IUserData::StageFlag>(GetStageNameSpace(NAME_SPACE_USER_STAGE_FLAG, level, stage));
}
StoredInt StageTries(std::string_view level, int stage) {
  return StoredInt(GetStageNameSpace(NAME_SPACE_USER_STAGE_CACHE_TIMES, level, stage));
}
StoredInt StageKillCount(std::string_view level, int stage) {
  return StoredInt(GetStageNameSpace(NAME_SPACE_USER_STAGE_KILL_COUNT, level, stage));
}
StoredRecord<IUserData::StageCache> StageCache(std::string_view level, int stage) {
  return StoredRecord<IUserData::StageCache>(GetStageNameSpace(NAME_SPACE_USER_STAGE_CACHE, level, stage));
}
StoredFlags<UserStageReward::Flag> StageRewardFlag(std::string_view level, int stage, std::string_view reward) {
  return StoredFlags<UserStageReward::Flag>(
      Key(GetStageNameSpace("userStageRewardFlag", level, stage), SEPARATOR, reward));
}
// Shares its prefix with EarlierStageFlag, which appends a numeric id where this one appends a
// stage name.
StoredInt DirectRewardsGranted(std::string_view stage) { return StoredInt(Key("UserLevelStageFlag", stage)); }
StoredFlags<UserStage_v0::Flag> EarlierStageFlag(std::uint32_t stageID) {
  return StoredFlags<UserStage_v0::Flag>(Key("UserLevelStageFlag", stageID));
}
StoredList Skills() { return StoredList("UserSkills"); }
StoredList Weapons() { return StoredList("UserWeapons"); }
StoredUnsigned SelectedWeapon() { return StoredUnsigned("UserWeaponSelected"); }

StoredInt Gold() { return StoredInt("UserGold"); }
StoredInt Diamond() { return StoredInt("UserDiamond"); }
// Until energy is first written it reads as `designMax`, so a new player starts full. The fallback
// itself is not stored: with a `designMax` of 60, Add(-5) on a missing key writes 55.
StoredInt Energy(int designMax) { return StoredInt("UserEnergy", designMax); }
StoredUnsigned EnergyTime() { return StoredUnsigned("UserEnergyTime"); }
StoredInt EnergyMaxBonus() { return StoredInt("UserEnergyMax"); }
StoredInt EnergyPurchases() { return StoredInt("UserEnergiesBuyTimesByDiamond"); }

// A plain int without a stamp. PeriodCount would build the same key for Achievement but keep
// stamped text there, so lifetime counts must go through this accessor.
StoredInt LifetimeCount(UserQuest::Type type) { return StoredInt(Key("UserActive", ActiveType::Achievement, type)); }
// The period is used twice: in the key, which keeps daily and weekly counts apart, and in the
// handle, where it decides when the count reads as zero.
StoredForPeriod<int> PeriodCount(ActiveType period, UserQuest::Type type) {
  return {Key("UserActive", period, type), period};
}
StoredForPeriod<int> ChestCollected(ActiveType period, std::string_view chest) {
  return {Key("UserActivesActive", period, chest), period};
}
StoredForPeriod<int> QuestCollected(ActiveType period, std::string_view quest) {
  return {Key("UserActivesQuest", period, quest), period};
}
StoredInt AchievementCollected(std::string_view quest) { return StoredInt(Key("UserActivesQuest", quest)); }
StoredForPeriod<int> SignInCollected(std::string_view chest) {
  return {Key("UserSignInActive", chest), ActiveType::Week};
}

// The seed and the sold-out bits share one stamp, so both read as 0 together when the day is over.
StoredForPeriod<ProductSeed> ShopSeed() { return {"UserProductSeed", ActiveType::Day}; }
StoredInt PoolKeys(std::string_view pool) { return StoredInt(Key("UserPurchasePoolKey", pool)); }
StoredInt PoolDraws(std::string_view pool) { return StoredInt(Key("UserPurchasePoolTimes", pool)); }

StoredInt UnitsBought(IPurchaseData::Input offer) { return StoredInt(Key("PurchaseTimes", offer.type, offer.level)); }
StoredInt UnitsConsumed(IPurchaseData::Input offer) {
  return StoredInt(Key("UserPurchaseItem", offer.type, offer.level));
}
StoredInt Deadline(IPurchaseData::Input offer) { return StoredInt(Key("PurchaseDeadline", offer.type, offer.level)); }
StoredUnsigned PayTime(IPurchaseData::Input offer) {
  return StoredUnsigned(Key("PurchasePayTime", offer.type, offer.level));
}
StoredInt TokenUnits(std::string_view token) { return StoredInt(Key("UserPurchaseToken", token)); }
StoredUnsigned TokenTime(IPurchaseData::Input offer) {
  return StoredUnsigned(Key("UserPurchaseTokenSeconds", offer.type, offer.level));
}
StoredInt TokenDays(IPurchaseData::Input offer) {
  return StoredInt(Key("UserPurchaseTokenTimes", offer.type, offer.level));
}
StoredInt AdsWatched(const IAdvertisementData::Input& ad) {
  return StoredInt(Key("AdvertisementTimes", ad.type, ad.name));
}
// The type enters the key twice: type "Role" with name "Sword" would give "UserRoleAdRoleSword".
StoredInt AdsConsumed(const IAdvertisementData::Input& ad) {
  return StoredInt(Key("User", ad.type, "Ad", ad.type, ad.name));
}

StoredUnsigned TipTime() { return StoredUnsigned("UserTipTime"); }
StoredInt GoldBox() { return StoredInt("UserTip"); }
StoredForPeriod<TipUsed> QuickTravels() { return {"UserTipUsed", ActiveType::Day}; }

StoredName SelectedRoleGroup() { return StoredName("UserRoleGroup"); }
StoredName PlacedRole(std::string_view group) { return StoredName(Key("UserRoleGroup", group)); }
// Three kinds of key share this prefix: "UserRoleGroup" holds the selected group, "UserRoleGroupA"
// the role placed in group A, and "UserRoleGroupA,Head" the accessory in that group's slot Head.
// The separator keeps the last two apart.
StoredUnsigned EquippedAccessory(std::string_view group, std::string_view slot) {
  return StoredUnsigned(Key("UserRoleGroup", group, SEPARATOR, slot));
}
StoredInt RoleCount(std::string_view role) { return StoredInt(Key("UserRoleCount", role)); }
StoredInt ItemCount(std::string_view item) { return StoredInt(Key("UserItemCount", item)); }
StoredFlags<UserTalent::Flag> TalentFlag(std::string_view talent) {
  return StoredFlags<UserTalent::Flag>(Key("UserTalentFlag", talent));
}
StoredList AccessoryIDs(std::string_view kind, int stage) {
  return StoredList(Key("UserAccessoryIDs", kind, SEPARATOR, stage));
}
StoredInt SlotLevel(std::string_view slot) { return StoredInt(Key("UserAccessorySlotLevel", slot)); }

StoredName SelectedCardGroup() { return StoredName("UserCardGroup"); }
// Falls back to -1, so a card at position 0 can be told from one outside the group.
StoredInt CardPosition(std::string_view group, std::string_view card) {
  return StoredInt(Key("UserCardGroup", group, SEPARATOR, card), kNotPlaced);
}
StoredInt CardLevel(std::string_view card) { return StoredInt(Key("UserCardLevel", card), kNotOwned); }
StoredInt SpareCards(std::string_view card) { return StoredInt(Key("UserCardCount", card)); }
StoredInt CardsCapacity() { return StoredInt("UserCardsCapacity", kFirstCardsCapacity); }

bool OwnsRole(std::string_view role) { return RoleCount(role).value() > 0; }
// A missing level reads as -1; any other level, 0 included, means owned. Spare cards play no part.
bool OwnsCard(std::string_view card) { return CardLevel(card).value() != kNotOwned; }

}  // namespace Kestrova::saved
