/*
 * Serves a player's data to the game from a behaviour in the scene. An operation returns a task
 * and gives its result to `onComplete`, not through the return value, and `StartCoroutine` runs
 * such a task on this behaviour. The rules and the design tables they work on live in
 * `UserDataMain`. `OnCreate` puts the object in the shared `instance()` slot, which has to happen
 * before `UserDataMain` is created, since that one looks there to decide whether to add a service
 * of its own.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"

namespace Kestrova {

/// The player-data service on the device. It keeps the account and records the run in play by itself, and hands
/// every other operation to the rules of `UserDataMain`.
class UserData final : public engine::Behaviour, public IUserData {
 public:
  static void Describe(engine::Type<UserData>& type);

  engine::Task Check(std::string channel, std::string channelUser, Callback<UserStatus> onComplete) override;
  // Here `channelUser` comes before `channel`, the reverse of `Check` and `Unbind`. Both are
  // strings, so the compiler accepts them swapped. The optional leaves room for three outcomes:
  // true, false and no answer, so test it before reading the bool.
  engine::Task Bind(int userID, std::string channelUser, std::string channel,
                    Callback<std::optional<bool>> onComplete) override;
  // Takes no user id: the channel and its user together have to identify the binding.
  engine::Task Unbind(std::string channel, std::string channelUser, Callback<std::optional<bool>> onComplete) override;
  // Lets a caller that holds only the interface run a task on this behaviour. The task is moved
  // in, so the caller keeps just the returned handle.
  engine::TaskHandle StartCoroutine(engine::Task task) override { return StartTask(std::move(task)); }

  engine::Task QueryUser(std::string channelName, std::string channelUser,
                         Callback<Status, std::uint32_t> onComplete) override;
  // Differs from the overload above only in the callback, so the callback's parameter types choose
  // between them. Pass one that fits a single overload.
  engine::Task QueryUser(std::string channelName, std::string channelUser,
                         Callback<User, UserEnergy> onComplete) override;

  engine::Task QueryLevels(std::uint32_t userID, Callback<Levels> onComplete) override;
  engine::Task QueryStage(std::uint32_t userID, std::uint32_t stageID, Callback<Stage> onComplete) override;
  engine::Task ApplyLevel(std::uint32_t userID, std::uint32_t levelID, int closestStage,
                          Callback<LevelProperty> onComplete) override;
  engine::Task ApplyStage(std::uint32_t userID, std::uint32_t stageID, Callback<StageProperty> onComplete) override;
  // No level id is passed here, nor to `SubmitLevel` and `CollectLevel`; the level has to come
  // from the run that the service records. The skills are taken by value, so the caller's list may
  // change after the call.
  engine::Task SubmitStage(std::uint32_t userID, engine::Flags<StageFlag> flag, int stage, int killCount, int gold,
                           int rage, int exp, int expMax, std::vector<std::string> skills,
                           Callback<int> onComplete) override;
  // Carries no rage, experience or skills; those are handed over by `SubmitStage` alone. The
  // answer is a bool here and an int there.
  engine::Task SubmitLevel(std::uint32_t userID, engine::Flags<StageFlag> flag, int stage, int killCount, int gold,
                           Callback<bool> onComplete) override;
  engine::Task CollectLevel(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  engine::Task CollectStageReward(std::uint32_t userID, std::uint32_t stageRewardID,
                                  Callback<UserRewards> onComplete) override;
  engine::Task CollectStageRewards(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  // The pool goes by its name, whereas stages and stage rewards go by number.
  engine::Task ApplyReward(std::uint32_t userID, std::string poolName, Callback<UserRewards> onComplete) override;

  engine::Task QuerySignIn(std::uint32_t userID, Callback<SignIn> onComplete) override;
  engine::Task CollectSignIn(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  // The type goes along with the id in `CollectActive` and `CollectActiveQuest` too, so a caller
  // must keep the type it queried with for the later collection.
  engine::Task QueryActives(std::uint32_t userID, UserActiveType type, Callback<Actives> onComplete) override;
  engine::Task CollectActive(std::uint32_t userID, std::uint32_t activeID, UserActiveType type,
                             Callback<UserRewards> onComplete) override;
  engine::Task CollectActiveQuest(std::uint32_t userID, std::uint32_t questID, UserActiveType type,
                                  Callback<UserRewards> onComplete) override;
  engine::Task QueryAchievements(std::uint32_t userID, Callback<std::vector<UserQuest>> onComplete) override;
  // Takes a quest id without a type, unlike `CollectActiveQuest`, so the two kinds of quest are
  // not collected through the same call.
  engine::Task CollectAchievementQuest(std::uint32_t userID, std::uint32_t questID,
                                       Callback<UserRewards> onComplete) override;

  engine::Task QueryEnergies(std::uint32_t userID, Callback<Energies> onComplete) override;
  engine::Task BuyEnergies(std::uint32_t userID, Callback<bool> onComplete) override;
  engine::Task BuyEnergiesAd(std::uint32_t userID, Callback<bool> onComplete) override;

  engine::Task QueryProducts(std::uint32_t userID, Callback<std::vector<UserProduct>> onComplete) override;
  engine::Task BuyProduct(std::uint32_t userID, std::uint32_t productID, Callback<UserRewards> onComplete) override;
  engine::Task QueryPurchases(std::uint32_t userID, Callback<Purchases> onComplete) override;
  // An empty optional and an empty list are different answers: the first holds no list at all.
  // Test the optional before going through the items.
  engine::Task Purchase(std::uint32_t userID, std::uint32_t purchasePoolID, int times, bool isFree,
                        Callback<std::optional<std::vector<UserItem>>> onComplete) override;

  // This call and the four after it take no user id, so they cannot tell players apart; the
  // purchase type, with the level where there is one, is all that selects the entry.
  engine::Task QueryPurchaseItems(PurchaseType type, int level, Callback<PurchaseItems> onComplete) override;
  engine::Task CollectPurchaseItem(PurchaseType type, int level, Callback<UserRewards> onComplete) override;
  engine::Task QueryPurchaseTokens(PurchaseType type, int level, Callback<PurchaseTokens> onComplete) override;
  engine::Task CollectPurchaseToken(PurchaseType type, int level, Callback<UserRewards> onComplete) override;
  // Chosen over the overload above by leaving out the level.
  engine::Task CollectPurchaseToken(PurchaseType type, Callback<UserRewards> onComplete) override;

  engine::Task QueryTip(std::uint32_t userID, Callback<Tip> onComplete) override;
  engine::Task CollectTip(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  engine::Task UseTip(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  engine::Task UseTipAd(std::uint32_t userID, Callback<UserRewards> onComplete) override;
  // `QueryTip` and `CollectTip` each exist twice with the same leading parameter. A callback
  // taking `UserTip` or an int selects this pair, and one taking `Tip` or `UserRewards` selects
  // the earlier pair.
  engine::Task QueryTip(std::uint32_t userID, Callback<UserTip> onComplete) override;
  engine::Task CollectTip(std::uint32_t userID, Callback<int> onComplete) override;

  engine::Task QueryCards(std::uint32_t userID, Callback<Cards> onComplete) override;
  engine::Task QueryCard(std::uint32_t userID, std::uint32_t cardID, Callback<UserCard> onComplete) override;
  engine::Task SetCardGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool> onComplete) override;
  // The card id precedes the group id and both have the same type, so a swap compiles. `SetRole`
  // has the same order but no position.
  engine::Task SetCard(std::uint32_t userID, std::uint32_t cardID, std::uint32_t groupID, int position,
                       Callback<bool> onComplete) override;
  engine::Task UpgradeCard(std::uint32_t userID, std::uint32_t cardID, Callback<bool> onComplete) override;

  engine::Task QueryRoles(std::uint32_t userID, Callback<Roles> onComplete) override;
  engine::Task QueryRole(std::uint32_t userID, std::uint32_t roleID, Callback<UserRole> onComplete) override;
  engine::Task SetRoleGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool> onComplete) override;
  engine::Task SetRole(std::uint32_t userID, std::uint32_t roleID, std::uint32_t groupID,
                       Callback<bool> onComplete) override;

  engine::Task QueryTalents(std::uint32_t userID, Callback<Talents> onComplete) override;
  engine::Task CollectTalent(std::uint32_t userID, std::uint32_t talentID, Callback<bool> onComplete) override;
  engine::Task QueryRoleTalents(std::uint32_t userID, std::uint32_t roleID,
                                Callback<std::vector<UserTalent>> onComplete) override;
  // Takes no role id, unlike the query above, so the talent id alone has to say which talent is
  // meant.
  engine::Task UpgradeRoleTalent(std::uint32_t userID, std::uint32_t talentID, Callback<bool> onComplete) override;

  engine::Task QueryAccessory(std::uint32_t userID, std::uint32_t accessoryID,
                              Callback<UserAccessory> onComplete) override;
  engine::Task QueryAccessoryStages(std::uint32_t userID, std::uint32_t accessoryID,
                                    Callback<std::vector<UserAccessory::Stage>> onComplete) override;
  engine::Task SetAccessory(std::uint32_t userID, std::uint32_t accessoryID, std::uint32_t groupID,
                            std::uint32_t slotID, Callback<bool> onComplete) override;
  // Expects the id of a slot, not of an accessory, though both are `std::uint32_t`. This matches
  // `Catalog`, where accessory levels are reached through `SlotLevels`.
  engine::Task UpgradeAccessory(std::uint32_t userID, std::uint32_t accessorySlotID,
                                Callback<bool> onComplete) override;
  // One destination takes any number of sources, and the ids of the two must not be mixed up. The
  // optional keeps "no stage" apart from every real stage.
  engine::Task UprankAccessory(std::uint32_t userID, std::uint32_t destinationAccessoryID,
                               std::vector<std::uint32_t> sourceAccessoryIDs,
                               Callback<std::optional<UserAccessory::Stage>> onComplete) override;

  // Answers with `UserStage_v0`, a separate type from the `Stage` that `QueryStage` gives.
  engine::Task QueryStages(std::uint32_t userID, Callback<std::vector<UserStage_v0>> onComplete) override;
  engine::Task CollectStage(std::uint32_t userID, std::uint32_t stageID, Callback<bool> onComplete) override;
  engine::Task QuerySkills(std::uint32_t userID, Callback<std::vector<UserSkill>> onComplete) override;
  engine::Task QueryWeapons(std::uint32_t userID, Callback<std::vector<UserWeapon>> onComplete) override;
  engine::Task SelectWeapon(std::uint32_t userID, std::uint32_t weaponID, Callback<bool> onComplete) override;

 private:
  // Overwrites whatever was registered, so the service created last is the one callers get.
  void OnCreate() override { instance() = this; }

  /// These two stand in for the design tables in a scene without `UserDataMain`.
  std::string _defaultSceneName = "S1";
  // Has the row type of the `_rewardPools` design table.
  std::vector<UserStage::RewardPool> _rewardPools;
};

}  // namespace Kestrova
