/*
 * Turns the saved unlocked level into the levels and stages within reach.
 */
#include "playerdata/rules/Reach.h"

#include <algorithm>
#include <limits>

#include "playerdata/stored/Saved.h"

namespace Kestrova {

int ReachableLevelCount(const design::Catalog& catalog) {
  const int unlocked = saved::UnlockedLevel().value();
  // Adding one to the largest int would overflow. Otherwise, 4 unlocked of 10 levels gives 5.
  if (unlocked < 0 || unlocked == std::numeric_limits<int>::max()) return 0;
  return std::min(unlocked + 1, catalog.levels.size());
}

std::span<const design::LevelStage> ReachableStages(const design::Catalog& catalog) {
  return catalog.Road(ReachableLevelCount(catalog));
}

}  // namespace Kestrova
