/*
 * Opens levels, starts runs and pays them out. ApplyLevel and ApplyStage spend energy and save the
 * run in LevelCache, and CollectLevel later reads that record, deletes it and grants what the run
 * earned. There is one such record, so one run at a time can await collection. Clearing the
 * furthest open level raises UnlockedLevel, which FindUnlocked checks when a level is started or
 * collected.
 */
#include "playerdata/rules/Levels.h"

#include <algorithm>

#include "playerdata/rules/Currency.h"
#include "playerdata/rules/EarlierLists.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/rules/Reach.h"
#include "playerdata/rules/StageRewards.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

using Stages = std::span<const design::LevelStage>;

bool IsCleared(const design::LevelStage& place) {
  return saved::StageFlag(place.level.name, place.index).value().Has(IUserData::StageFlag::Normal);
}

bool StartsAfresh(const design::LevelStage& place) { return place.stage.flag.Has(design::Stage::Flag::DontCache); }

UserStage RecordOf(const design::LevelStage& place, bool isUnlocked) {
  UserStage record{place.stage.name, place.id, place.stage.energy};
  if (isUnlocked) {
    // An open stage without rewards still gets an empty list, whereas a locked one gets no flags
    // and shows its direct rewards instead.
    record.rewardFlags.emplace();
    for (const UserStageReward& reward : ListStageRewards(place)) record.rewardFlags->push_back(reward.flag);
  } else {
    record.rewards = place.stage.directRewards;
  }
  return record;
}

IUserData::StageCache SavedRunAt(const design::LevelStage& place) {
  // A stage that starts afresh ignores any saved run, and a stage with nothing saved gets the same
  // empty cache.
  if (StartsAfresh(place)) return IUserData::StageCache::Empty();
  return saved::StageCache(place.level.name, place.index).value().value_or(IUserData::StageCache::Empty());
}

// Clamps the wish to the level, then walks back to a stage that starts afresh, or to the first.
// With 6 stages, a wish of 9 becomes index 5, and if only index 3 starts afresh the run enters
// there. Needs at least one stage, because std::clamp requires a lower bound no higher than the
// upper.
const design::LevelStage& EntryStage(Stages stages, int closestStage) {
  int index = std::clamp(closestStage, 0, static_cast<int>(stages.size()) - 1);
  while (index > 0 && !StartsAfresh(stages[index])) --index;
  return stages[index];
}

/// A start ends the introduction of the cards, and of whatever else is in `introduced`, and opens the talents.
void StepFirstTimeFlags(MenuFlags introduced) {
  const MenuFlags menu = saved::Menu().value();
  if (menu.HasAny(MenuFlag::TalentsUnlock)) {
    if (menu.Has(MenuFlag::CardsUnlockFirst)) saved::Menu().Clear(introduced);
  } else if (menu.HasAny(MenuFlag::CardsUnlock)) {
    saved::Menu().Clear(introduced);
    // The flags are read again because the clear may have removed the card flags, and the talents
    // open only if one is left.
    if (saved::Menu().value().HasAny(MenuFlag::CardsUnlock)) saved::Menu().Set(MenuFlag::TalentsUnlock);
  }
}

/// A finished level marks the stages that took no second try.
void SubmitStageFlag(Stages stages) {
  for (const design::LevelStage& place : stages) {
    // Zero tries pass as well, since ApplyLevel starts a run without counting one.
    if (saved::StageTries(place.level.name, place.index).value() <= 1) {
      saved::StageFlag(place.level.name, place.index).Set(IUserData::StageFlag::Once);
    }
  }
}

}  // namespace

IUserData::Levels Levels::QueryLevels() const {
  // Lists at least one level and no more than the table holds: of 10 levels, a reach of 0 lists 1
  // and a reach of 12 lists 10.
  const int listed = std::min(std::max(ReachableLevelCount(catalog_), 1), catalog_.levels.size());
  IUserData::Levels answer;
  bool isUnlocked = true;
  for (const design::LevelStage& place : catalog_.Road(listed)) {
    const design::Level& level = place.level;
    // Index 0 opens a new level entry, so the road must give each level's stages from their first,
    // or back() would hit the wrong level or an empty list.
    if (place.index == 0) answer.levels.push_back({level.name, catalog_.levels.IDOf(level), level.energy});
    answer.levels.back().stages.push_back(RecordOf(place, isUnlocked));
    // One uncleared stage locks everything after it, even a later stage that has been cleared.
    isUnlocked = isUnlocked && IsCleared(place);
  }

  // Counts a login only while the day has none, so repeated queries add nothing.
  if (GetQuest(UserQuest::Type::Login, ActiveType::Day) <= 0) AppendQuest(UserQuest::Type::Login);
  answer.flag.Set(IUserData::Levels::Flag::UnlockFirst, saved::Menu().value().HasAny(MenuFlag::UnlockFirst));
  return answer;
}

IUserData::Stage Levels::QueryStage(std::uint32_t stageID) const {
  const design::LevelStage* place = design::FromID(ReachableStages(catalog_), stageID);
  if (!place) return {};
  return {place->stage.energy, place->level.energy, SavedRunAt(*place), ListStageRewards(*place)};
}

IUserData::LevelProperty Levels::ApplyLevel(std::uint32_t levelID, int closestStage) const {
  const design::Level* level = FindUnlocked(levelID);
  // The level is checked before the energy is spent, so a locked or unknown id costs nothing.
  if (!level || !energy_.ApplyEnergy(level->energy)) return {};

  StepFirstTimeFlags({MenuFlag::CardsUnlockFirst, MenuFlag::PurchasesUnlockFirst});
  const design::LevelStage& entry = EntryStage(catalog_.StagesOf(*level), closestStage);
  StartRun(entry);
  return {entry.index, entry.stage.spawnerAttribute, hero_.ApplyProperty()};
}

IUserData::StageProperty Levels::ApplyStage(std::uint32_t stageID) const {
  const design::LevelStage* entry = design::FromID(ReachableStages(catalog_), stageID);
  if (!entry || !energy_.ApplyEnergy(entry->stage.energy)) return {};

  StepFirstTimeFlags(MenuFlag::CardsUnlockFirst);
  saved::StageTries(entry->level.name, entry->index).Add(1);
  StartRun(*entry);
  AppendQuest(UserQuest::Type::Stage);
  // Unlike ApplyLevel, this takes up the run saved at the stage, and its skills shape the hero's
  // property.
  const IUserData::StageCache cache = SavedRunAt(*entry);
  return {entry->index, entry->stage.spawnerAttribute, hero_.ApplyProperty(*cache.skills), cache};
}

UserRewards Levels::CollectLevel() const {
  const std::optional<LevelCache> run = saved::LevelCache().value();
  if (!run) return std::nullopt;
  // Deleted before the level is checked, so a run can't be collected twice, and one whose level is
  // refused is dropped.
  saved::LevelCache().Delete();
  const design::Level* level = FindUnlocked(run->id);
  if (!level) return std::nullopt;

  const Stages stages = catalog_.StagesOf(*level);
  // The saved stage is used as a count of stages passed. Of 5 stages, 3 gives indexes 0 to 2, and
  // 5 or more clears the level.
  const Stages passed = stages.first(std::clamp(run->stage, 0, static_cast<int>(stages.size())));
  const bool isCleared = passed.size() == stages.size();
  // Worked out before UnlockedLevel rises, since the comparison would fail afterwards and the
  // legacy lists still need the answer below.
  const bool isFirstClear = isCleared && run->id == design::ToID(saved::UnlockedLevel().value());
  if (isCleared) SubmitStageFlag(stages);
  if (isFirstClear) saved::UnlockedLevel().Add(1);
  Currency::Gold().Add(run->gold);

  UserRewards granted(std::in_place);
  for (const design::LevelStage& place : passed) {
    // The mark is kept by stage name, so a stage passed again in a later run grants no direct
    // rewards.
    const StoredInt isGranted = saved::DirectRewardsGranted(place.stage.name);
    if (isGranted.value() != 0) continue;
    isGranted.set_value(1);
    rewards_.ApplyRewards(granted, place.stage.directRewards);
  }
  // The gold is already in the balance, and this entry only reports it to the caller.
  granted->push_back({.type = UserRewardType::Gold, .count = run->gold});
  EarlierLists::CollectLevelLegacy(passed, isFirstClear);
  return granted;
}

const design::Level* Levels::FindUnlocked(std::uint32_t levelID) const {
  // Ids start at 1 and UnlockedLevel at 0, so a value of 2 lets ids 1 to 3 through. The 64-bit
  // step keeps an id of 0 from wrapping round.
  return std::int64_t{levelID} - 1 <= saved::UnlockedLevel().value() ? catalog_.levels.Find(levelID) : nullptr;
}

void Levels::StartRun(const design::LevelStage& entry) const {
  saved::LevelCache().set_value({entry.level.name, catalog_.levels.IDOf(entry.level), entry.index});
}

}  // namespace Kestrova
