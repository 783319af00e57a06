/*
 * Ties each saved balance to one quest type for gains and one for spending, and reports what
 * really changed.
 */
#include "playerdata/rules/Currency.h"

#include "engine/core/Math.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {

Currency Currency::Gold() { return {saved::Gold(), UserQuest::Type::GoldsToGet, UserQuest::Type::GoldsToUse}; }

Currency Currency::Diamond() {
  return {saved::Diamond(), UserQuest::Type::DiamondsToGet, UserQuest::Type::DiamondsToUse};
}

void Currency::Add(std::int64_t amount) const {
  const std::int64_t before = balance();
  stored_.Add(amount);
  // Measured from the balance, not taken from the amount: 50 below the int limit, adding 80 counts
  // as 50.
  const std::int64_t change = balance() - before;
  if (change != 0) AppendQuest(change > 0 ? gained_ : spent_, engine::SaturateToInt(std::abs(change)));
}

bool Currency::TrySpend(std::int64_t price) const {
  if (balance() < price) return false;
  Add(-price);
  return true;
}

}  // namespace Kestrova
