#include "playerdata/rules/QuestCounters.h"

#include "playerdata/stored/Saved.h"

namespace Kestrova {

void AppendQuest(UserQuest::Type type, int value) {
  saved::LifetimeCount(type).Add(value);
  saved::PeriodCount(Period::Day, type).Add(value);
  saved::PeriodCount(Period::Week, type).Add(value);
  if (type == kActivePoints) saved::PeriodCount(Period::Month, type).Add(value);
}

void AppendGradedQuest(UserQuest::Type type, int grade, int value) {
  constexpr int kTopGrade = 3;
  if (grade < 1 || grade > kTopGrade) return;
  AppendQuest(static_cast<UserQuest::Type>(static_cast<int>(type) + grade), value);
}

}  // namespace Kestrova
