/*
 * Serves the player's operations as thin tasks over the rule objects. Most go through Forward,
 * which waits one frame, asks the Rules held by UserDataMain and reports the answer. The id check
 * and the recording of a run do not need UserDataMain, while ApplyLevel and ApplyReward take
 * another path when it is absent. Operations with a type that the rules do not serve end without
 * an answer. The service's own state is the default scene name and the reward pools, which tasks
 * copy when they are created.
 */
#include "playerdata/UserData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/Rules.h"
#include "playerdata/rules/Runs.h"
#include "playerdata/stored/Saved.h"

// The device holds one player, so no operation reads the player id or the channel that it is given.

namespace Kestrova {
namespace {

/// Without the design tables the answer is the failure value, so that no screen waits for ever.
template <class Question>
std::invoke_result_t<Question, Rules&> Ask(const Question& question) {
  // The instance is looked up when the question is put, not when the operation is called, so a
  // UserDataMain that is set during the frame's wait still answers.
  if (const auto& main = UserDataMain::instance()) return question(main->rules());
  engine::LogError("The player-data service has no UserDataMain");
  // Value-initialises the answer, which gives false, 0, an empty list or an absent optional. Every
  // answer type used with Ask must therefore allow construction from empty braces.
  return {};
}

// Both the callback and the question are copied into the task and used a frame later. A question
// must therefore capture its arguments by value, because a reference to a parameter would dangle
// once the operation has returned. Forward takes callbacks with a single answer; the QueryUser
// overloads report two values and so build their own tasks.
template <class Answer, class Question>
engine::Task Forward(Callback<Answer> onComplete, Question question) {
  return AfterOneFrame([=] { Report(onComplete, Ask(question)); });
}

// The task waits its frame and ends, but no callback is ever passed in. Code that awaits the task
// goes on, while code that waits for the callback does not.
engine::Task Unanswered() {
  return AfterOneFrame([] {});
}

// Creates the id when it is first needed and stores it, so later calls return the same number.
// Since 0 stands for no id, the draw is repeated until it gives something else.
std::uint32_t PlayerID() {
  const StoredUnsigned id = saved::PlayerID();
  while (id.value() == 0) id.set_value(engine::Global<engine::GlobalRandom>().NextInt());
  return id.value();
}

/// Leaves the picks pending, and lists them without ids.
std::vector<UserReward> DrawForLater(std::string_view poolName, std::span<const UserStage::RewardPool> pools) {
  std::vector<UserReward> picks;
  for (const UserRewardData& pick : DrawFromPool(poolName, pools)) {
    // The pick keeps its full data in the pending list; nothing is granted to the collection here.
    PendingRewards().push_back(pick);
    // The 0 is the id, which names nothing, as the player does not own the pick yet.
    picks.push_back({pick.name, 0, pick.type, pick.count});
  }
  return picks;
}

}  // namespace

// Publishes the two fields to the engine's type description under these names. ApplyLevel and
// ApplyReward fall back on them when there is no UserDataMain.
void UserData::Describe(engine::Type<UserData>& type) {
  type.Field("_defaultSceneName", &UserData::_defaultSceneName).Field("_rewardPools", &UserData::_rewardPools);
}

engine::Task UserData::Check(std::string, std::string, Callback<UserStatus> onComplete) {
  // Reads the stored value directly. Calling PlayerID() here would create the id that is being
  // tested for, and the answer could never be `New`.
  return AfterOneFrame([=] { Report(onComplete, saved::PlayerID().value() == 0 ? UserStatus::New : UserStatus::Ok); });
}

engine::Task UserData::Bind(int, std::string, std::string, Callback<std::optional<bool>>) { return Unanswered(); }

engine::Task UserData::Unbind(std::string, std::string, Callback<std::optional<bool>>) { return Unanswered(); }

// The two QueryUser overloads differ only in their callback, so the parameter types of the
// callable choose between them. A null pointer or a lambda with `auto` parameters would fit both
// and not compile.
engine::Task UserData::QueryUser(std::string, std::string, Callback<Status, std::uint32_t> onComplete) {
  // An unlocked level of 0 gives `Guide` and 1 gives `Normal`. PlayerID() stores an id if there is
  // none, so Check answers `New` before this has run and `Ok` afterwards.
  return AfterOneFrame(
      [=] { Report(onComplete, saved::UnlockedLevel().value() < 1 ? Status::Guide : Status::Normal, PlayerID()); });
}

engine::Task UserData::QueryUser(std::string, std::string, Callback<User, UserEnergy> onComplete) {
  return AfterOneFrame([=] {
    // Only the energy comes from the rules. Without them it is a zeroed record, while the id and
    // the gold balance are still read from their own stores.
    const UserEnergy energy = Ask([](Rules& rules) { return rules.energy.userEnergy(); });
    Report(onComplete, {PlayerID(), Currency::Gold().balance()}, energy);
  });
}

engine::Task UserData::QueryLevels(std::uint32_t, Callback<Levels> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.levels.QueryLevels(); });
}

engine::Task UserData::QueryStage(std::uint32_t, std::uint32_t stageID, Callback<Stage> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.levels.QueryStage(stageID); });
}

engine::Task UserData::ApplyLevel(std::uint32_t, std::uint32_t levelID, int closestStage,
                                  Callback<LevelProperty> onComplete) {
  // The scene name is copied into the closure by name. Using the member inside the lambda would
  // capture `this` instead, and tie the task to the life of this object across the frame's wait.
  return AfterOneFrame([=, sceneName = _defaultSceneName] {
    if (const auto& main = UserDataMain::instance()) {
      Report(onComplete, main->rules().levels.ApplyLevel(levelID, closestStage));
    } else {
      // Without the rules no energy is spent here; the chosen level and stage are noted in the
      // saved level cache together with the default scene.
      saved::LevelCache().set_value({sceneName, levelID, closestStage});
    }
  });
}

engine::Task UserData::ApplyStage(std::uint32_t, std::uint32_t stageID, Callback<StageProperty> onComplete) {
  // If the rules are missing, both lists of the property are absent, so the caller sees the same
  // answer as for a refused start.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.levels.ApplyStage(stageID); });
}

// This is a coroutine of its own rather than an AfterOneFrame task: once started, it records and
// reports in one step with no frame between. The parameters are taken by value because the
// coroutine keeps its own copies until it runs.
engine::Task UserData::SubmitStage(std::uint32_t, engine::Flags<StageFlag> flag, int stage, int killCount, int gold,
                                   int rage, int exp, int expMax, std::vector<std::string> skills,
                                   Callback<int> onComplete) {
  // The skills can be moved because the coroutine owns its copy. The list is present even when it
  // is empty, which keeps a run without skills apart from the absent list of a refused request.
  const StageCache hero{rage, exp, expMax, std::move(skills)};
  // The flags are reported as a plain integer. A stage cleared in one try and without damage gives
  // 3 | 5 = 7, as both values share the bit of `Normal`.
  Report(onComplete, RecordStage(flag, stage, killCount, gold, hero).bits());
  co_return;
}

// Records and reports in one step like SubmitStage, but takes no hero state, as the run is over.
// It pays nothing itself: the rewards come from CollectLevel.
engine::Task UserData::SubmitLevel(std::uint32_t, engine::Flags<StageFlag> flag, int stage, int killCount, int gold,
                                   Callback<bool> onComplete) {
  Report(onComplete, RecordEnd(flag, stage, killCount, gold));
  // The `co_return` makes the function a coroutine; without it or another coroutine keyword, the
  // body would run at the call and have no task to return.
  co_return;
}

engine::Task UserData::CollectLevel(std::uint32_t, Callback<UserRewards> onComplete) {
  // Pays from what the Submit operations recorded, so it belongs after SubmitLevel.
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.levels.CollectLevel(); });
}

engine::Task UserData::CollectStageReward(std::uint32_t, std::uint32_t stageRewardID,
                                          Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete),
                 [=](Rules& rules) { return rules.stageRewards.CollectStageReward(stageRewardID); });
}

engine::Task UserData::CollectStageRewards(std::uint32_t, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.stageRewards.CollectStageRewards(); });
}

engine::Task UserData::ApplyReward(std::uint32_t, std::string poolName, Callback<UserRewards> onComplete) {
  // The pools are copied when the operation is called, so the draw does not depend on this object
  // still being there a frame later. Each call copies the whole list, even if the rules then
  // answer.
  return AfterOneFrame([=, pools = _rewardPools] {
    const auto& main = UserDataMain::instance();
    // With the rules, the picks are granted at once. Without them, they are drawn from this
    // object's own pools and left pending, and the caller gets a list of the same form with ids of
    // 0.
    Report(onComplete, main ? main->rules().rewards.ApplyReward(poolName) : DrawForLater(poolName, pools));
  });
}

engine::Task UserData::QuerySignIn(std::uint32_t, Callback<SignIn> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.quests.QuerySignIn(); });
}

engine::Task UserData::CollectSignIn(std::uint32_t, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.quests.CollectSignIn(); });
}

engine::Task UserData::QueryActives(std::uint32_t, UserActiveType type, Callback<Actives> onComplete) {
  // The type is tested at the call, before any question is built. A type that is not served gets
  // no report at all, which differs from the empty record reported when the rules are missing.
  if (!Quests::Serves(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.quests.QueryActives(type); });
}

engine::Task UserData::CollectActive(std::uint32_t, std::uint32_t activeID, UserActiveType type,
                                     Callback<UserRewards> onComplete) {
  // The same test as in QueryActives, so a type that cannot be listed cannot be collected either.
  if (!Quests::Serves(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.quests.CollectActive(activeID, type); });
}

engine::Task UserData::CollectActiveQuest(std::uint32_t, std::uint32_t questID, UserActiveType type,
                                          Callback<UserRewards> onComplete) {
  if (!Quests::Serves(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.quests.CollectActiveQuest(questID, type); });
}

engine::Task UserData::QueryAchievements(std::uint32_t, Callback<std::vector<UserQuest>> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.quests.QueryAchievements(); });
}

engine::Task UserData::CollectAchievementQuest(std::uint32_t, std::uint32_t questID, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.quests.CollectAchievementQuest(questID); });
}

engine::Task UserData::QueryEnergies(std::uint32_t, Callback<Energies> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.energy.QueryEnergies(); });
}

engine::Task UserData::BuyEnergies(std::uint32_t, Callback<bool> onComplete) {
  // A false answer covers both a refusal by the rules and the lack of them; only the log tells the
  // two apart.
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.energy.BuyEnergies(); });
}

engine::Task UserData::BuyEnergiesAd(std::uint32_t, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.energy.BuyEnergiesAd(); });
}

engine::Task UserData::QueryProducts(std::uint32_t, Callback<std::vector<UserProduct>> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.shop.QueryProducts(); });
}

engine::Task UserData::BuyProduct(std::uint32_t, std::uint32_t productID, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.shop.BuyProduct(productID); });
}

engine::Task UserData::QueryPurchases(std::uint32_t, Callback<Purchases> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.shop.QueryPurchases(); });
}

engine::Task UserData::Purchase(std::uint32_t, std::uint32_t purchasePoolID, int times, bool isFree,
                                Callback<std::optional<std::vector<UserItem>>> onComplete) {
  // Without the rules the answer is an absent list, so it reads as a refusal and not as a draw
  // that yielded nothing.
  return Forward(std::move(onComplete),
                 [=](Rules& rules) { return rules.shop.Purchase(purchasePoolID, times, isFree); });
}

engine::Task UserData::QueryPurchaseItems(PurchaseType type, int level, Callback<PurchaseItems> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) {
    // The type and the level together name the offer, as they do in the purchase ledger. They must
    // match the pair that was bought: {Fund, -1} is the free track, and {Fund, 0} is a different
    // offer with counts of its own.
    return rules.paidOffers.QueryPurchaseItems({type, level});
  });
}

engine::Task UserData::CollectPurchaseItem(PurchaseType type, int level, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) {
    return rules.paidOffers.CollectPurchaseItem({type, level});
  });
}

engine::Task UserData::QueryPurchaseTokens(PurchaseType type, int level, Callback<PurchaseTokens> onComplete) {
  // Tested before forwarding, so that an offer without tokens does not reach the rules, where a
  // query may enrol the player in a track.
  if (!PaidOffers::HasTokens(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) {
    return rules.paidOffers.QueryPurchaseTokens({type, level});
  });
}

engine::Task UserData::CollectPurchaseToken(PurchaseType type, int level, Callback<UserRewards> onComplete) {
  if (!PaidOffers::HasTokens(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) {
    return rules.paidOffers.CollectPurchaseToken({type, level});
  });
}

engine::Task UserData::CollectPurchaseToken(PurchaseType type, Callback<UserRewards> onComplete) {
  // This overload has no level, since it covers all the tracks of a type. It therefore asks
  // HasTracks, where the overload for a single level asks HasTokens.
  if (!PaidOffers::HasTracks(type)) return Unanswered();
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.paidOffers.CollectTracks(type); });
}

// The callback's parameter chooses the overload here: `Tip` asks for the travel and `UserTip` for
// the gold box. CollectTip is split in the same way, by a reward list or an integer.
engine::Task UserData::QueryTip(std::uint32_t, Callback<Tip> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.QueryTip(); });
}

engine::Task UserData::CollectTip(std::uint32_t, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.CollectTip(); });
}

engine::Task UserData::UseTip(std::uint32_t, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.UseTip(); });
}

engine::Task UserData::UseTipAd(std::uint32_t, Callback<UserRewards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.UseTipAd(); });
}

engine::Task UserData::QueryTip(std::uint32_t, Callback<UserTip> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.QueryGoldBox(); });
}

engine::Task UserData::CollectTip(std::uint32_t, Callback<int> onComplete) {
  // An answer of 0 does not tell an empty box from missing rules.
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.travel.CollectGoldBox(); });
}

engine::Task UserData::QueryCards(std::uint32_t, Callback<Cards> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.cards.QueryCards(); });
}

engine::Task UserData::QueryCard(std::uint32_t, std::uint32_t cardID, Callback<UserCard> onComplete) {
  // Ids count from 1, so a card with id 0 in the answer means that it is not owned or that the
  // rules are missing.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.cards.QueryCard(cardID); });
}

engine::Task UserData::SetCardGroup(std::uint32_t, std::uint32_t groupID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.cards.SetCardGroup(groupID); });
}

engine::Task UserData::SetCard(std::uint32_t, std::uint32_t cardID, std::uint32_t groupID, int position,
                               Callback<bool> onComplete) {
  // The card and the group are both plain unsigned ids, so swapping them would compile without
  // complaint. The order here must follow that of the rules.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.cards.SetCard(cardID, groupID, position); });
}

engine::Task UserData::UpgradeCard(std::uint32_t, std::uint32_t cardID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.cards.UpgradeCard(cardID); });
}

engine::Task UserData::QueryRoles(std::uint32_t, Callback<Roles> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.roles.QueryRoles(); });
}

engine::Task UserData::QueryRole(std::uint32_t, std::uint32_t roleID, Callback<UserRole> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.roles.QueryRole(roleID); });
}

engine::Task UserData::SetRoleGroup(std::uint32_t, std::uint32_t groupID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.roles.SetRoleGroup(groupID); });
}

engine::Task UserData::SetRole(std::uint32_t, std::uint32_t roleID, std::uint32_t groupID, Callback<bool> onComplete) {
  // The call is a toggle: repeating it with the same role and group undoes the first one. A caller
  // should not simply send it again when unsure whether it worked.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.roles.SetRole(roleID, groupID); });
}

engine::Task UserData::QueryTalents(std::uint32_t, Callback<Talents> onComplete) {
  // The talent list is absent while the feature is locked, and equally when the rules are missing.
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.talents.QueryTalents(); });
}

engine::Task UserData::CollectTalent(std::uint32_t, std::uint32_t talentID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.talents.CollectTalent(talentID); });
}

engine::Task UserData::QueryRoleTalents(std::uint32_t, std::uint32_t roleID,
                                        Callback<std::vector<UserTalent>> onComplete) {
  // Gives the talents of one role, which QueryTalents lists only as zeroed entries.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.talents.QueryRoleTalents(roleID); });
}

engine::Task UserData::UpgradeRoleTalent(std::uint32_t, std::uint32_t talentID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.talents.UpgradeRoleTalent(talentID); });
}

engine::Task UserData::QueryAccessory(std::uint32_t, std::uint32_t accessoryID, Callback<UserAccessory> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.accessories.QueryAccessory(accessoryID); });
}

engine::Task UserData::QueryAccessoryStages(std::uint32_t, std::uint32_t accessoryID,
                                            Callback<std::vector<UserAccessory::Stage>> onComplete) {
  return Forward(std::move(onComplete),
                 [=](Rules& rules) { return rules.accessories.QueryAccessoryStages(accessoryID); });
}

engine::Task UserData::SetAccessory(std::uint32_t, std::uint32_t accessoryID, std::uint32_t groupID,
                                    std::uint32_t slotID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete),
                 [=](Rules& rules) { return rules.accessories.SetAccessory(accessoryID, groupID, slotID); });
}

engine::Task UserData::UpgradeAccessory(std::uint32_t, std::uint32_t accessorySlotID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete),
                 [=](Rules& rules) { return rules.accessories.UpgradeAccessory(accessorySlotID); });
}

engine::Task UserData::UprankAccessory(std::uint32_t, std::uint32_t destinationAccessoryID,
                                       std::vector<std::uint32_t> sourceAccessoryIDs,
                                       Callback<std::optional<UserAccessory::Stage>> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) {
    // The closure holds its own copy of the source ids, as the caller's list may be gone when the
    // frame has passed.
    return rules.accessories.UprankAccessory(destinationAccessoryID, sourceAccessoryIDs);
  });
}

engine::Task UserData::QueryStages(std::uint32_t, Callback<std::vector<UserStage_v0>> onComplete) {
  // The last five operations, from here on, go to one separate rule object, which keeps the
  // earlier lists apart from the level and stage rewards above.
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.earlierLists.QueryStages(); });
}

engine::Task UserData::CollectStage(std::uint32_t, std::uint32_t stageID, Callback<bool> onComplete) {
  // Not interchangeable with CollectStageReward: this takes a stage's id, that one the id of a
  // single stage reward, and each pays separately.
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.earlierLists.CollectStage(stageID); });
}

engine::Task UserData::QuerySkills(std::uint32_t, Callback<std::vector<UserSkill>> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.earlierLists.QuerySkills(); });
}

engine::Task UserData::QueryWeapons(std::uint32_t, Callback<std::vector<UserWeapon>> onComplete) {
  return Forward(std::move(onComplete), [](Rules& rules) { return rules.earlierLists.QueryWeapons(); });
}

engine::Task UserData::SelectWeapon(std::uint32_t, std::uint32_t weaponID, Callback<bool> onComplete) {
  return Forward(std::move(onComplete), [=](Rules& rules) { return rules.earlierLists.SelectWeapon(weaponID); });
}

}  // namespace Kestrova
