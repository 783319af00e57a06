#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "level/components/SpawnerAttribute.h"
#include "playerdata/IGameUserData.h"
#include "playerdata/IPurchaseData.h"
#include "playerdata/records/User.h"
#include "playerdata/records/UserAccessory.h"
#include "playerdata/records/UserCard.h"
#include "playerdata/records/UserLevel.h"
#include "playerdata/records/UserProduct.h"
#include "playerdata/records/UserQuest.h"
#include "playerdata/records/UserReward.h"
#include "playerdata/records/UserRole.h"

namespace Kestrova {

/// The player's whole progress outside a battle.
///
/// An operation does nothing until its task is started or awaited. One frame later it does its work and reports
/// once. Failure is a value: false, absent or a zeroed record. Ids count from 1, and 0 names nothing. Times are
/// 100 ns ticks of the UTC clock.
class IUserData : public IGameUserData {
 public:
  /// A new player starts in the guide level.
  enum class Status { Normal, Guide };
  /// Cleared at all, in one try, and without damage. The last two include the first.
  enum class StageFlag { Normal = 1, Once = 3, NoDamage = 5 };

  /// A saved run: the hero's state on entering a stage.
  struct StageCache {
    int rage = 0;
    int exp = 0;
    int expMax = 0;
    /// Empty without a saved run; absent only in the answer to a refused request.
    std::optional<std::vector<std::string>> skills;

    static StageCache Empty() { return {.skills = std::vector<std::string>()}; }
    bool operator==(const StageCache&) const = default;
  };

  struct Levels {
    /// Some menu feature waits to be shown for the first time.
    enum class Flag { UnlockFirst = 1 };

    engine::Flags<Flag> flag;
    std::vector<UserLevel> levels;
  };

  struct Stage {
    /// The price of continuing at this stage.
    int energy = 0;
    /// The price of starting its level anew.
    int levelEnergy = 0;
    StageCache cache;
    std::vector<UserStageReward> rewards;
  };

  struct Skill {
    UserSkillType type{};
    std::string name;
    float damage = 0;

    bool operator==(const Skill&) const = default;
  };

  /// What the collection gives the hero in a level. Both lists are absent exactly when the start was refused.
  struct Property {
    /// The hero's template; empty without a role.
    std::string name;
    int spawnerLayerMask = 0;
    std::optional<std::vector<Skill>> skills;
    /// Entries of one type add up.
    std::optional<std::vector<UserAttributeData>> attributes;
  };

  struct LevelProperty {
    int stage = 0;
    SpawnerAttribute::Scale spawnerAttribute;
    Property value;
  };

  struct StageProperty {
    int stage = 0;
    SpawnerAttribute::Scale spawnerAttribute;
    Property value;
    StageCache cache;
  };

  struct SignIn {
    /// Login days this week.
    int day = 0;
    std::vector<UserActive> actives;
  };

  struct Actives {
    /// The period's active points.
    int exp = 0;
    std::vector<UserActive> actives;
    std::vector<UserQuest> quests;
  };

  /// The energy shop. The last two are the purchases left, and may be negative.
  struct Energies {
    int energyPerTime = 0;
    int diamondPerTime = 0;
    int buyTimesByDiamond = 0;
    int buyTimesByAd = 0;
  };

  /// The draw pools.
  struct Purchases {
    enum class Flag { Unlock = 1, UnlockFirst = 3 };

    struct PoolKey {
      std::uint32_t poolID = 0;
      int count = 0;
    };

    engine::Flags<Flag> flag;
    int diamond = 0;
    std::vector<UserPurchasePool> pools;
    /// Only for pools of which the player holds keys.
    std::vector<PoolKey> poolKeys;
  };

  /// The state of a paid offer; `times`, `deadline` and `ticks` are those of the ledger.
  struct PurchaseItems {
    /// `Purchased` while a bought unit waits to be collected.
    enum class Status { Invalid, Purchased, Valid };

    Status status{};
    /// The progress of the gold bank or a level pack towards `expMax`.
    int exp = 0;
    int expMax = 0;
    int capacity = 0;
    int times = 0;
    int deadline = 0;
    std::int64_t ticks = 0;
    std::vector<UserRewardData> rewards;
  };

  struct PurchaseTokens {
    /// The progress that unlocks the tokens.
    int exp = 0;
    std::vector<UserPurchaseToken> values;
  };

  /// The travel, which accrues rewards while the player is away.
  struct Tip {
    struct Reward {
      std::string name;
      UserRewardType type{};
      int min = 0;
      /// Exclusive.
      int max = 0;
      int maxUnits = 0;
      std::int64_t unitTime = 0;
      float chance = 0;
    };

    /// Quick travels left today.
    int timesFromAd = 0;
    int timesFromEnergy = 0;
    int energiesPerTime = 0;
    float sweepCardMultiplier = 0;
    /// The worth of a quick travel.
    std::int64_t ticksPerTime = 0;
    std::int64_t maxTime = 0;
    /// The start, which also seeds the rewards.
    std::int64_t ticks = 0;
    /// A reward that is closed at the player's level is a zeroed entry.
    std::vector<Reward> rewards;

    /// What a travel of this length yields, the same each time; 0 means from the start until now.
    std::vector<UserRewardData> Generate(std::int64_t deltaTicks) const;
  };

  struct Cards {
    enum class Flag { Unlock = 1, UnlockFirst = 3, CardFirst = 4, CardUpgrade = 8, CardReplace = 16 };

    engine::Flags<Flag> flag;
    int capacity = 0;
    std::uint32_t selectedGroupID = 0;
    std::vector<UserGroup> groups;
    std::vector<UserCard> cards;
    std::vector<UserCardStyle> cardStyles;
  };

  struct Roles {
    enum class Flag { Unlock = 1, UnlockFirst = 3 };

    engine::Flags<Flag> flag;
    std::uint32_t selectedGroupID = 0;
    std::vector<UserGroup> groups;
    std::vector<UserItem> items;
    std::vector<UserRole> roles;
    std::vector<UserAccessory> accessories;
    std::vector<UserAccessorySlot> accessorySlots;
    std::vector<UserAccessoryStyle> accessoryStyles;
  };

  struct Talents {
    enum class Flag { Unlock = 1, UnlockFirst = 3 };

    engine::Flags<Flag> flag;
    /// Absent while locked. The talents of single roles are zeroed entries.
    std::optional<std::vector<UserTalent>> talents;
  };

  static engine::Handle<IUserData>& instance();

  /// Answers the status and the player id, which the first call creates.
  virtual engine::Task QueryUser(std::string channelName, std::string channelUser,
                                 Callback<Status, std::uint32_t> onComplete) = 0;
  virtual engine::Task QueryUser(std::string channelName, std::string channelUser,
                                 Callback<User, UserEnergy> onComplete) = 0;

  /// Also counts the day's login.
  virtual engine::Task QueryLevels(std::uint32_t userID, Callback<Levels> onComplete) = 0;
  virtual engine::Task QueryStage(std::uint32_t userID, std::uint32_t stageID, Callback<Stage> onComplete) = 0;
  /// Spends energy and starts a run at the last `DontCache` stage up to `closestStage`, or else at the first.
  virtual engine::Task ApplyLevel(std::uint32_t userID, std::uint32_t levelID, int closestStage,
                                  Callback<LevelProperty> onComplete) = 0;
  /// Spends energy and continues a stage's saved run.
  virtual engine::Task ApplyStage(std::uint32_t userID, std::uint32_t stageID, Callback<StageProperty> onComplete) = 0;
  /// Records that the run has entered `stage`. Answers at once, with the flag bits of the stage just cleared.
  virtual engine::Task SubmitStage(std::uint32_t userID, engine::Flags<StageFlag> flag, int stage, int killCount,
                                   int gold, int rage, int exp, int expMax, std::vector<std::string> skills,
                                   Callback<int> onComplete) = 0;
  /// Records that the run has ended in `stage`. Answers at once; false without a run.
  virtual engine::Task SubmitLevel(std::uint32_t userID, engine::Flags<StageFlag> flag, int stage, int killCount,
                                   int gold, Callback<bool> onComplete) = 0;
  /// Pays the last run, its gold as the last entry, and unlocks the next level if it reached the end.
  virtual engine::Task CollectLevel(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  virtual engine::Task CollectStageReward(std::uint32_t userID, std::uint32_t stageRewardID,
                                          Callback<UserRewards> onComplete) = 0;
  virtual engine::Task CollectStageRewards(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  /// Draws from a reward pool and grants the picks.
  virtual engine::Task ApplyReward(std::uint32_t userID, std::string poolName, Callback<UserRewards> onComplete) = 0;

  virtual engine::Task QuerySignIn(std::uint32_t userID, Callback<SignIn> onComplete) = 0;
  /// Opens every chest that this week's login days reach.
  virtual engine::Task CollectSignIn(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  virtual engine::Task QueryActives(std::uint32_t userID, UserActiveType type, Callback<Actives> onComplete) = 0;
  virtual engine::Task CollectActive(std::uint32_t userID, std::uint32_t activeID, UserActiveType type,
                                     Callback<UserRewards> onComplete) = 0;
  virtual engine::Task CollectActiveQuest(std::uint32_t userID, std::uint32_t questID, UserActiveType type,
                                          Callback<UserRewards> onComplete) = 0;
  virtual engine::Task QueryAchievements(std::uint32_t userID, Callback<std::vector<UserQuest>> onComplete) = 0;
  virtual engine::Task CollectAchievementQuest(std::uint32_t userID, std::uint32_t questID,
                                               Callback<UserRewards> onComplete) = 0;

  virtual engine::Task QueryEnergies(std::uint32_t userID, Callback<Energies> onComplete) = 0;
  virtual engine::Task BuyEnergies(std::uint32_t userID, Callback<bool> onComplete) = 0;
  /// Consumes a watched `Energy` advertisement.
  virtual engine::Task BuyEnergiesAd(std::uint32_t userID, Callback<bool> onComplete) = 0;

  virtual engine::Task QueryProducts(std::uint32_t userID, Callback<std::vector<UserProduct>> onComplete) = 0;
  /// An `Ad` product consumes a watched `Product` advertisement of its own name.
  virtual engine::Task BuyProduct(std::uint32_t userID, std::uint32_t productID, Callback<UserRewards> onComplete) = 0;
  virtual engine::Task QueryPurchases(std::uint32_t userID, Callback<Purchases> onComplete) = 0;
  /// Draws cards, paying with keys and then with diamonds, or, free, with a watched `Tip` advertisement. Absent is a
  /// refusal.
  virtual engine::Task Purchase(std::uint32_t userID, std::uint32_t purchasePoolID, int times, bool isFree,
                                Callback<std::optional<std::vector<UserItem>>> onComplete) = 0;

  virtual engine::Task QueryPurchaseItems(PurchaseType type, int level, Callback<PurchaseItems> onComplete) = 0;
  /// Collects one bought unit. The gold bank and level packs refuse below their threshold.
  virtual engine::Task CollectPurchaseItem(PurchaseType type, int level, Callback<UserRewards> onComplete) = 0;
  /// Never reports for a type without tokens. Enrols the player in a free track.
  virtual engine::Task QueryPurchaseTokens(PurchaseType type, int level, Callback<PurchaseTokens> onComplete) = 0;
  /// Never reports for a type without tokens.
  virtual engine::Task CollectPurchaseToken(PurchaseType type, int level, Callback<UserRewards> onComplete) = 0;
  /// Collects all tracks of the fund or the pass; never reports for another type.
  virtual engine::Task CollectPurchaseToken(PurchaseType type, Callback<UserRewards> onComplete) = 0;

  virtual engine::Task QueryTip(std::uint32_t userID, Callback<Tip> onComplete) = 0;
  /// Grants what the travel has accrued and restarts it.
  virtual engine::Task CollectTip(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  /// A quick travel for energy.
  virtual engine::Task UseTip(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  /// A quick travel for a watched `Tip` advertisement.
  virtual engine::Task UseTipAd(std::uint32_t userID, Callback<UserRewards> onComplete) = 0;
  /// The gold box. It shares its start with the travel, so collecting either restarts both.
  virtual engine::Task QueryTip(std::uint32_t userID, Callback<UserTip> onComplete) = 0;
  /// Empties the gold box and answers the gold.
  virtual engine::Task CollectTip(std::uint32_t userID, Callback<int> onComplete) = 0;

  /// The first call grants and places the default cards.
  virtual engine::Task QueryCards(std::uint32_t userID, Callback<Cards> onComplete) = 0;
  /// Zeroed for a card that is not owned.
  virtual engine::Task QueryCard(std::uint32_t userID, std::uint32_t cardID, Callback<UserCard> onComplete) = 0;
  virtual engine::Task SetCardGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool> onComplete) = 0;
  /// Position -1 takes the card out. Neither ownership nor capacity is checked.
  virtual engine::Task SetCard(std::uint32_t userID, std::uint32_t cardID, std::uint32_t groupID, int position,
                               Callback<bool> onComplete) = 0;
  virtual engine::Task UpgradeCard(std::uint32_t userID, std::uint32_t cardID, Callback<bool> onComplete) = 0;

  /// The first call grants and equips the default items, roles and accessories.
  virtual engine::Task QueryRoles(std::uint32_t userID, Callback<Roles> onComplete) = 0;
  /// Zeroed for a role that is not owned.
  virtual engine::Task QueryRole(std::uint32_t userID, std::uint32_t roleID, Callback<UserRole> onComplete) = 0;
  virtual engine::Task SetRoleGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool> onComplete) = 0;
  /// Places the role in the group, or takes it out if it is there already.
  virtual engine::Task SetRole(std::uint32_t userID, std::uint32_t roleID, std::uint32_t groupID,
                               Callback<bool> onComplete) = 0;

  virtual engine::Task QueryTalents(std::uint32_t userID, Callback<Talents> onComplete) = 0;
  virtual engine::Task CollectTalent(std::uint32_t userID, std::uint32_t talentID, Callback<bool> onComplete) = 0;
  virtual engine::Task QueryRoleTalents(std::uint32_t userID, std::uint32_t roleID,
                                        Callback<std::vector<UserTalent>> onComplete) = 0;
  virtual engine::Task UpgradeRoleTalent(std::uint32_t userID, std::uint32_t talentID, Callback<bool> onComplete) = 0;

  virtual engine::Task QueryAccessory(std::uint32_t userID, std::uint32_t accessoryID,
                                      Callback<UserAccessory> onComplete) = 0;
  virtual engine::Task QueryAccessoryStages(std::uint32_t userID, std::uint32_t accessoryID,
                                            Callback<std::vector<UserAccessory::Stage>> onComplete) = 0;
  /// Equips the accessory in the slot, or takes it off if it is there already.
  virtual engine::Task SetAccessory(std::uint32_t userID, std::uint32_t accessoryID, std::uint32_t groupID,
                                    std::uint32_t slotID, Callback<bool> onComplete) = 0;
  /// Raises a slot's level for items.
  virtual engine::Task UpgradeAccessory(std::uint32_t userID, std::uint32_t accessorySlotID,
                                        Callback<bool> onComplete) = 0;
  /// Consumes the sources to raise the destination by one stage, and answers its new `stageDesc`.
  virtual engine::Task UprankAccessory(std::uint32_t userID, std::uint32_t destinationAccessoryID,
                                       std::vector<std::uint32_t> sourceAccessoryIDs,
                                       Callback<std::optional<UserAccessory::Stage>> onComplete) = 0;

  /// The earlier reward list: the first reachable level with something left to collect, or else the last.
  virtual engine::Task QueryStages(std::uint32_t userID, Callback<std::vector<UserStage_v0>> onComplete) = 0;
  /// Pays a reached stage's reward gold and super weapon, apart from `CollectStageReward`.
  virtual engine::Task CollectStage(std::uint32_t userID, std::uint32_t stageID, Callback<bool> onComplete) = 0;
  virtual engine::Task QuerySkills(std::uint32_t userID, Callback<std::vector<UserSkill>> onComplete) = 0;
  virtual engine::Task QueryWeapons(std::uint32_t userID, Callback<std::vector<UserWeapon>> onComplete) = 0;
  virtual engine::Task SelectWeapon(std::uint32_t userID, std::uint32_t weaponID, Callback<bool> onComplete) = 0;

 protected:
  ~IUserData() = default;
};

}  // namespace Kestrova
