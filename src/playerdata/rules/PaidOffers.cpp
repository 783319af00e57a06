#include "playerdata/rules/PaidOffers.h"

#include <optional>

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/PurchaseData.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

using Offer = PaidOffers::Offer;

constexpr int kFreeTrack = -1;

Offer OfferOf(const auto& row) { return {row.type, row.level}; }

bool IsDailyCard(PurchaseType type) {
  return type == PurchaseType::DiamondCard || type == PurchaseType::MonthlyCard || type == PurchaseType::SweepCard;
}

/// The gold gained today.
int goldBank() { return GetQuest(UserQuest::Type::GoldsToGet, ActiveType::Day); }

/// Absent for an item without a threshold.
std::optional<int> ItemProgress(PurchaseType type) {
  if (type == PurchaseType::GoldBank) return goldBank();
  if (type == PurchaseType::Level) return saved::UnlockedLevel().value();
  return std::nullopt;
}

int TokenProgress(Offer offer) {
  switch (offer.type) {
    case PurchaseType::FirstCharge:
      return saved::TokenDays(offer).value();
    case PurchaseType::Fund:
      return saved::UnlockedLevel().value();
    case PurchaseType::Pass:
      return GetQuest(kActivePoints, ActiveType::Month);
    default:
      return 0;
  }
}

bool HasCollectedToday(Offer offer) {
  const std::uint32_t stamp = saved::TokenTime(offer).value();
  return stamp != 0 && Nerq::DateTimeUtility::IsToday(stamp);
}

/// The free track is "bought" when it is first looked at, and that of the pass again whenever it has run out.
void Enrol(Offer offer) {
  const IPurchaseData::Output ledger = PurchaseData::Query(offer);
  const bool hasRunOut =
      offer.type == PurchaseType::Pass && ledger.expiry() < engine::Global<engine::Calendar>().UtcNow().ticks;
  if (ledger.ticks == 0 || hasRunOut) PurchaseData::Buy(offer);
}

// This goes by the units bought and ignores validity, whereas the collection goes by those consumed.
engine::Flags<UserPurchaseToken::Flag> FlagOf(const design::PurchaseToken& token, int progress) {
  const int bought = PurchaseData::Query(OfferOf(token)).times;
  if (bought <= 0 || progress < token.exp) return UserPurchaseToken::Flag::Locked;
  if (saved::TokenUnits(token.name).value() >= bought) return UserPurchaseToken::Flag::Collected;
  if (HasCollectedToday(OfferOf(token))) return UserPurchaseToken::Flag::Locked;
  return {};
}

/// A token is due once for each unit of a valid offer. Those of the daily cards are never used up.
bool TryClaim(const design::PurchaseToken& token) {
  const int consumed = saved::UnitsConsumed(OfferOf(token)).value();
  if (!PurchaseData::IsValid(OfferOf(token)) || saved::TokenUnits(token.name).value() >= consumed) return false;
  if (!IsDailyCard(token.type)) saved::TokenUnits(token.name).set_value(consumed);
  return true;
}

}  // namespace

bool PaidOffers::HasTracks(PurchaseType type) { return type == PurchaseType::Fund || type == PurchaseType::Pass; }

bool PaidOffers::HasTokens(PurchaseType type) {
  return type == PurchaseType::FirstCharge || IsDailyCard(type) || HasTracks(type);
}

IUserData::PurchaseItems PaidOffers::QueryPurchaseItems(Offer offer) const {
  using Status = IUserData::PurchaseItems::Status;
  Status status = PurchaseData::IsValid(offer) ? Status::Valid : Status::Invalid;
  const IPurchaseData::Output ledger = PurchaseData::Query(offer);
  if (saved::UnitsConsumed(offer).value() < ledger.times) status = Status::Purchased;

  design::PurchaseItem item = ItemOf(offer);
  return {.status = status,
          .exp = ItemProgress(offer.type).value_or(0),
          .expMax = item.exp,
          .capacity = item.capacity,
          .times = ledger.times,
          .deadline = ledger.deadline,
          .ticks = ledger.ticks,
          .rewards = std::move(item.rewards)};
}

UserRewards PaidOffers::CollectPurchaseItem(Offer offer) const {
  const design::PurchaseItem item = ItemOf(offer);
  // The threshold comes first, so that a unit bought early waits for it.
  const std::optional<int> progress = ItemProgress(offer.type);
  if ((progress && *progress < item.exp) || !PurchaseData::Exchange(offer)) return std::nullopt;
  AppendQuest(UserQuest::Type::Buy);
  return rewards_.ApplyRewards(item.rewards);
}

IUserData::PurchaseTokens PaidOffers::QueryPurchaseTokens(Offer offer) const {
  if (HasTracks(offer.type) && offer.level == kFreeTrack) Enrol(offer);
  IUserData::PurchaseTokens answer{TokenProgress(offer)};
  for (const design::PurchaseToken& token : catalog_.purchaseTokens) {
    if (OfferOf(token) != offer) continue;
    answer.values.push_back(
        {token.name, catalog_.purchaseTokens.IDOf(token), FlagOf(token, answer.exp), token.exp, token.rewards});
  }
  return answer;
}

UserRewards PaidOffers::CollectPurchaseToken(Offer offer) const {
  const int progress = TokenProgress(offer);
  UserRewards granted;
  for (const design::PurchaseToken& token : catalog_.purchaseTokens) {
    if (OfferOf(token) != offer || progress < token.exp || HasCollectedToday(offer) || !TryClaim(token)) continue;
    // The stamp stops every further token of the offer until tomorrow.
    if (!HasTracks(offer.type)) saved::TokenTime(offer).set_value(Nerq::DateTimeUtility::GetSeconds());
    if (offer.type == PurchaseType::FirstCharge) saved::TokenDays(offer).Add(1);
    rewards_.ApplyRewards(granted, token.rewards);
  }
  return granted;
}

UserRewards PaidOffers::CollectTracks(PurchaseType type) const {
  const int progress = TokenProgress({type});
  UserRewards granted;
  for (const design::PurchaseToken& token : catalog_.purchaseTokens) {
    if (token.type != type || progress < token.exp) continue;
    // No screen collects the unit of a free track, so its first token does.
    if (token.level < 0 && PurchaseData::Exchange(OfferOf(token))) {
      rewards_.ApplyRewards(granted, ItemOf(OfferOf(token)).rewards);
    }
    if (TryClaim(token)) rewards_.ApplyRewards(granted, token.rewards);
  }
  return granted;
}

design::PurchaseItem PaidOffers::ItemOf(Offer offer) const {
  for (const design::PurchaseItem& item : catalog_.tables._purchaseItems) {
    if (OfferOf(item) == offer) return item;
  }
  return {};
}

}  // namespace Kestrova
