/*
 * Turns time away into rewards, by collecting the travel so far, by quick travels paid with energy
 * or an advertisement, and by the gold box. Quick travels are counted by way of payment, and each
 * way has its own daily limit. Amounts are computed from the saved start when asked for, so a
 * collection must read that start before it moves it.
 */
#include "playerdata/rules/Travel.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/AdvertisementData.h"
#include "playerdata/PurchaseData.h"
#include "playerdata/rules/Accrual.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

/// A float is multiplied as a float.
template <class Seconds>
std::int64_t ToTicks(Seconds seconds) {
  return engine::RoundToInt<std::int64_t>(seconds * static_cast<Seconds>(engine::kTicksPerSecond));
}

bool HasSweepCard() { return PurchaseData::IsValid({PurchaseType::SweepCard, 0}); }

IUserData::Tip::Reward RecordOf(const design::Tip::Reward& reward) {
  // A reward outside the player's level window becomes a blank record, which keeps the others at
  // their positions in the table.
  if (!design::InWindow(saved::UnlockedLevel().value(), reward.minLevel, reward.maxLevel)) return {};
  return {.name = reward.name,
          .type = reward.type,
          .min = reward.minCount,
          .max = reward.maxCount,
          .maxUnits = reward.maxUnits,
          .unitTime = ToTicks(reward.unitTime),
          .chance = reward.chance};
}

}  // namespace

IUserData::Tip Travel::QueryTip() const {
  const TipUsed used = saved::QuickTravels().value();
  IUserData::Tip answer{
      .timesFromAd = engine::SaturateToInt(std::int64_t{tip_.timesPerDayFromAd} - used.timesFromAd),
      .timesFromEnergy = engine::SaturateToInt(std::int64_t{tip_.timesPerDayFromEnergy} - used.timesFromEnergy),
      .energiesPerTime = tip_.energiesPerTime,
      .sweepCardMultiplier = tip_.sweepCardMultiplier,
      .ticksPerTime = ToTicks(tip_.intervalPerTime),
      .maxTime = ToTicks(tip_.maxTime),
      .ticks = StartedAt(saved::TipTime())};
  for (const design::Tip::Reward& reward : tip_.rewards) answer.rewards.push_back(RecordOf(reward));
  return answer;
}

UserRewards Travel::CollectTip() const {
  // Generated before the start is reset below; afterwards there would be no travel left to reward.
  const design::RewardList finds = QueryTip().Generate(0);
  saved::TipTime().set_value(Nerq::DateTimeUtility::GetSeconds());
  AppendQuest(UserQuest::Type::Tip);
  return rewards_.ApplyRewards(finds);
}

UserRewards Travel::UseTip() const {
  const bool isAllowed = saved::QuickTravels().value().timesFromEnergy < tip_.timesPerDayFromEnergy || HasSweepCard();
  // The limit is checked before energy is applied, so a refused travel costs none. The sweep card
  // lifts the limit but not the energy price.
  if (!isAllowed || !energy_.ApplyEnergy(tip_.energiesPerTime)) return std::nullopt;
  return TravelQuickly(&TipUsed::timesFromEnergy);
}

UserRewards Travel::UseTipAd() const {
  const bool isAllowed = saved::QuickTravels().value().timesFromAd < tip_.timesPerDayFromAd;
  if (!isAllowed || !AdvertisementData::Exchange({AdvertisementType::Tip})) return std::nullopt;
  return TravelQuickly(&TipUsed::timesFromAd);
}

UserTip Travel::QueryGoldBox() const {
  return {saved::GoldBox().value(), goldBox_.max, UnitMilliseconds(goldBox_), StartedAt(saved::TipTime())};
}

int Travel::CollectGoldBox() const {
  const Accrual accrued = Accrue(goldBox_, saved::TipTime().value());
  // With a maximum of 100, 30 saved and 50 accrued give 80, while 30 and 90 are cut to 100. The
  // maximum must not be negative, since std::clamp needs ordered bounds.
  const int gold = std::clamp(engine::SaturateToInt(saved::GoldBox().value() + accrued.units), 0, goldBox_.max);
  Currency::Gold().Add(gold);
  saved::GoldBox().set_value(0);
  // Below the maximum the start moves to the stamp that belongs to the counted units; a full box
  // starts again from now.
  saved::TipTime().set_value(gold < goldBox_.max ? accrued.stamp : Nerq::DateTimeUtility::GetSeconds());
  return gold;
}

std::int64_t Travel::QuickTravelWorth() const {
  // An interval of 3600 seconds with a multiplier of 2 is worth 7200 seconds, for travels by
  // energy and by advertisement alike.
  const double multiplier = HasSweepCard() ? tip_.sweepCardMultiplier : 1;
  return engine::TruncateToInt<std::int64_t>(multiplier * tip_.intervalPerTime * engine::kTicksPerSecond);
}

UserRewards Travel::TravelQuickly(int TipUsed::*way) const {
  TipUsed used = saved::QuickTravels().value();
  used.*way = engine::SaturateToInt(std::int64_t{used.*way} + 1);
  saved::QuickTravels().set_value(used);

  // To `Generate`, a worth of 0 would mean the whole travel so far.
  const std::int64_t worth = QuickTravelWorth();
  return rewards_.ApplyRewards(worth > 0 ? QueryTip().Generate(worth) : design::RewardList());
}

}  // namespace Kestrova
