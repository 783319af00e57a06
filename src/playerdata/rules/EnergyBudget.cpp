/*
 * Brings the saved energy up to date only when some is spent or added. ApplyEnergy works out the
 * regeneration since the saved time, applies the amount and writes energy and time back together.
 * Add takes the same path with a negative amount, and both ways of buying end in DeliverPacket.
 */
#include "playerdata/rules/EnergyBudget.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/AdvertisementData.h"
#include "playerdata/rules/Accrual.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {

UserEnergy EnergyBudget::userEnergy() const {
  return {.value = saved::Energy(refill_.max).value(),
          .max = engine::SaturateToInt(std::int64_t{refill_.max} + saved::EnergyMaxBonus().value()),
          .unitTime = UnitMilliseconds(refill_),
          .tick = StartedAt(saved::EnergyTime())};
}

bool EnergyBudget::ApplyEnergy(int amount) const {
  const std::uint32_t now = Nerq::DateTimeUtility::GetSeconds();
  // A saved value below zero counts as zero.
  std::int64_t energy = std::max(saved::Energy(refill_.max).value(), 0);
  std::uint32_t stamp = now;
  // Regeneration stops at the designed maximum; the bonus only raises the one that is shown.
  if (energy < refill_.max) {
    const Accrual regenerated = Accrue(refill_, saved::EnergyTime().value());
    // The stamp from Accrue is kept only while its units fit. With a maximum of 30 and 28 saved, 2
    // units keep it, while 5 are cut to 2 and the stamp stays at now.
    if (energy + regenerated.units <= refill_.max) stamp = regenerated.stamp;
    energy = std::min<std::int64_t>(energy + regenerated.units, refill_.max);
  }

  energy -= amount;
  // Nothing has been written yet, so a refusal leaves the old energy and time, and the next call
  // works out the regeneration again.
  if (energy < 0) return false;
  AppendQuest(amount > 0 ? UserQuest::Type::EnergiesToUse : UserQuest::Type::EnergiesToBuy, std::abs(amount));
  saved::Energy(refill_.max).set_value(engine::SaturateToInt(energy));
  // At or above the maximum the clock restarts at now. Energy of 35 with a maximum of 30 skips
  // regeneration, so spending 10 leaves 25, also timed from now.
  saved::EnergyTime().set_value(energy < refill_.max ? stamp : now);
  return true;
}

IUserData::Energies EnergyBudget::QueryEnergies() const {
  // Both limits are for life, and share one count.
  const std::int64_t bought = saved::EnergyPurchases().value();
  // With limits of 5 and 3 and 4 bought, this gives 1 and -1. The buying methods take zero or less
  // as used up.
  return {.energyPerTime = shop_.energyPerTime,
          .diamondPerTime = shop_.diamondPerTime,
          .buyTimesByDiamond = engine::SaturateToInt(shop_.buyTimesByDiamond - bought),
          .buyTimesByAd = engine::SaturateToInt(shop_.buyTimesByAd - bought)};
}

bool EnergyBudget::BuyEnergies() const {
  // The limit is tested first, so no diamonds are taken once it is reached.
  if (QueryEnergies().buyTimesByDiamond <= 0 || !Currency::Diamond().TrySpend(shop_.diamondPerTime)) return false;
  DeliverPacket();
  return true;
}

bool EnergyBudget::BuyEnergiesAd() const {
  if (QueryEnergies().buyTimesByAd <= 0 || !AdvertisementData::Exchange({AdvertisementType::Energy})) return false;
  DeliverPacket();
  return true;
}

void EnergyBudget::DeliverPacket() const {
  Add(shop_.energyPerTime);
  saved::EnergyPurchases().Add(1);
}

}  // namespace Kestrova
