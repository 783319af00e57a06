/*
 * Lists the player's tasks, chests, achievements and sign-in rewards, and pays them out. An id is
 * made from a position in a designed name list, and collecting turns it back into the name, which
 * finds both the design row and the saved mark. Each collection measures progress anew and passes
 * through TryClaim, which sets the mark before the rewards are applied. Queries and collections
 * share MeasureQuest, so the progress shown is the progress that is tested.
 */
#include "playerdata/rules/Quests.h"

#include <algorithm>
#include <unordered_set>

#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

// Everything but Day is treated as the week, the same split as in ListsOf, so lists and counters
// stay paired.
ActiveType PeriodOf(UserActiveType type) { return type == UserActiveType::Day ? ActiveType::Day : ActiveType::Week; }

int LoginDaysThisWeek() { return GetQuest(UserQuest::Type::Login, ActiveType::Week); }

/// Sets a collected mark, unless it is set already or the progress falls short.
bool TryClaim(const auto& mark, int progress, int target) {
  // Reaching the target exactly is enough. A refused claim writes nothing, so it can be tried
  // again later.
  if (mark.value() != 0 || progress < target) return false;
  mark.set_value(1);
  return true;
}

/// The lowest and the highest saved level among the rows of a table; 0 where there is none.
template <class Row>
std::ranges::minmax_result<int> LevelRange(const design::Table<Row>& table, StoredInt (*levelOf)(std::string_view)) {
  // A negative saved level counts as 0: levels 3, -1 and 5 give a lowest of 0 and a highest of 5.
  // The empty table needs its own answer because minmax requires at least one element.
  std::vector<int> levels;
  for (const Row& row : table) levels.push_back(std::max(levelOf(row.name).value(), 0));
  return levels.empty() ? std::ranges::minmax_result<int>() : std::ranges::minmax(levels);
}

}  // namespace

IUserData::Actives Quests::QueryActives(UserActiveType type) const {
  const ActiveType period = PeriodOf(type);
  IUserData::Actives answer{GetQuest(kActivePoints, period)};
  for (const std::string& name : ListsOf(type).activeNames) {
    const bool isCollected = saved::ChestCollected(period, name).value() != 0;
    // The size before the insertion is the position in the name list. Leaving out an entry here
    // would shift the later ids, and CollectActive would then resolve them to other chests.
    answer.actives.push_back(ChestRecord(name, answer.actives.size(), isCollected));
  }
  for (const std::string& name : ListsOf(type).questNames) {
    const bool isCollected = saved::QuestCollected(period, name).value() != 0;
    answer.quests.push_back(QuestRecord(name, answer.quests.size(), period, isCollected));
  }
  return answer;
}

// Absent means that nothing was collected, be it for an unknown id, too few points or a chest
// already taken.
UserRewards Quests::CollectActive(std::uint32_t activeID, UserActiveType type) const {
  const std::string* name = design::FromID(ListsOf(type).activeNames, activeID);
  if (!name) return std::nullopt;
  const design::Active& chest = catalog_.actives[*name];
  const ActiveType period = PeriodOf(type);
  // Chests are paid for in active points of the same period, which are compared but not spent.
  if (!TryClaim(saved::ChestCollected(period, *name), GetQuest(kActivePoints, period), chest.exp)) return std::nullopt;
  return rewards_.ApplyRewards(chest.rewards);
}

UserRewards Quests::CollectActiveQuest(std::uint32_t questID, UserActiveType type) const {
  const std::string* name = design::FromID(ListsOf(type).questNames, questID);
  if (!name) return std::nullopt;
  const design::Quest& quest = catalog_.quests[*name];
  const ActiveType period = PeriodOf(type);
  // The mark is kept per period and name, so a quest listed for both the day and the week is
  // claimed separately in each.
  if (!TryClaim(saved::QuestCollected(period, *name), MeasureQuest(quest.type, period), quest.capacity)) {
    return std::nullopt;
  }
  return rewards_.ApplyRewards(quest.rewards);
}

std::vector<UserQuest> Quests::QueryAchievements() const {
  std::vector<UserQuest> list;
  for (const std::string& name : catalog_.tables._achievementQuestNames) {
    const bool isCollected = saved::AchievementCollected(name).value() != 0;
    // These ids are positions in the achievement list, and only CollectAchievementQuest resolves
    // them against it.
    list.push_back(QuestRecord(name, list.size(), ActiveType::Achievement, isCollected));
  }
  return list;
}

UserRewards Quests::CollectAchievementQuest(std::uint32_t questID) const {
  const std::string* name = design::FromID(catalog_.tables._achievementQuestNames, questID);
  if (!name) return std::nullopt;
  const design::Quest& quest = catalog_.quests[*name];
  const int progress = MeasureQuest(quest.type, ActiveType::Achievement);
  if (!TryClaim(saved::AchievementCollected(*name), progress, quest.capacity)) return std::nullopt;
  return rewards_.ApplyRewards(quest.rewards);
}

IUserData::SignIn Quests::QuerySignIn() const {
  IUserData::SignIn answer{LoginDaysThisWeek()};
  for (const std::string& name : catalog_.tables._signInActiveNames) {
    answer.actives.push_back(ChestRecord(name, answer.actives.size(), saved::SignInCollected(name).value() != 0));
  }
  return answer;
}

// Collects every chest that is due in one call. With 3 login days, chests at 1, 2, 3 and 4 days
// and the first already taken, the second and third are granted. The result stays absent when no
// chest was due.
UserRewards Quests::CollectSignIn() const {
  UserRewards granted;
  for (const std::string& name : catalog_.tables._signInActiveNames) {
    const design::Active& chest = catalog_.actives[name];
    if (TryClaim(saved::SignInCollected(name), LoginDaysThisWeek(), chest.exp)) {
      rewards_.ApplyRewards(granted, chest.rewards);
    }
  }
  return granted;
}

const design::Actives& Quests::ListsOf(UserActiveType type) const {
  return type == UserActiveType::Day ? catalog_.tables._activesForDay : catalog_.tables._activesForWeek;
}

// The kinds with their own case ignore the period and reflect the present state, so their progress
// does not depend on events having been counted.
int Quests::MeasureQuest(UserQuest::Type type, ActiveType period) const {
  switch (type) {
    case UserQuest::Type::AchievementLevels:
      return saved::UnlockedLevel().value();
    case UserQuest::Type::AchievementCard:
      // The highest level counts here, so a single card can meet the target.
      return LevelRange(catalog_.cards, saved::CardLevel).max;
    case UserQuest::Type::AchievementAccessoryStyles:
      return OwnedAccessoryStyles();
    case UserQuest::Type::AchievementAccessorySlot:
      return LevelRange(catalog_.accessorySlots, saved::SlotLevel).max;
    case UserQuest::Type::AchievementAccessorySlots:
      // The lowest level counts here, so every slot has to reach the target.
      return LevelRange(catalog_.accessorySlots, saved::SlotLevel).min;
    case UserQuest::Type::AchievementRoles:
      return std::ranges::count_if(catalog_.roles, saved::OwnsRole, &design::Role::name);
    default:
      return GetQuest(type, period);
  }
}

int Quests::OwnedAccessoryStyles() const {
  // Several accessories of one style count once.
  std::unordered_set<std::string_view> styles;
  for (const AccessoryInfo& accessory : accessories_.All()) styles.insert(accessory.kind->styleName);
  return static_cast<int>(styles.size());
}

UserActive Quests::ChestRecord(const std::string& name, std::size_t position, bool isCollected) const {
  const design::Active& chest = catalog_.actives[name];
  UserActive record{.name = name, .id = design::ToID(position), .exp = chest.exp, .rewards = chest.rewards};
  record.flag.Set(UserActive::Flag::Collected, isCollected);
  return record;
}

// The count is not capped at the capacity, so a record can show more progress than the quest asks
// for.
UserQuest Quests::QuestRecord(const std::string& name, std::size_t position, ActiveType period,
                              bool isCollected) const {
  const design::Quest& quest = catalog_.quests[name];
  UserQuest record{.name = name,
                   .id = design::ToID(position),
                   .type = quest.type,
                   .count = MeasureQuest(quest.type, period),
                   .capacity = quest.capacity,
                   .rewards = quest.rewards};
  record.flag.Set(UserQuest::Flag::Collected, isCollected);
  return record;
}

}  // namespace Kestrova
