/*
 * Adds each event to separate stored counters for the lifetime, the day and the week, and reads
 * one back by period.
 */
#include "playerdata/rules/QuestCounters.h"

#include "playerdata/stored/Saved.h"

namespace Kestrova {

void AppendQuest(UserQuest::Type type, int value) {
  saved::LifetimeCount(type).Add(value);
  saved::PeriodCount(ActiveType::Day, type).Add(value);
  saved::PeriodCount(ActiveType::Week, type).Add(value);
  if (type == kActivePoints) saved::PeriodCount(ActiveType::Month, type).Add(value);
}

void AppendGradedQuest(UserQuest::Type type, int grade, int value) {
  constexpr int kTopGrade = 3;
  // Any other grade would land on an unrelated kind; a valid grade 2 counts under the value of the
  // type plus 2.
  if (grade < 1 || grade > kTopGrade) return;
  AppendQuest(static_cast<UserQuest::Type>(static_cast<int>(type) + grade), value);
}

int GetQuest(UserQuest::Type type, ActiveType period) {
  if (period == ActiveType::Achievement) return saved::LifetimeCount(type).value();
  return saved::PeriodCount(period, type).value();
}

}  // namespace Kestrova
