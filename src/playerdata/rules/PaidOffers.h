#pragma once

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// What the offers in the purchase ledger give: an item for each unit, and tokens that unlock later.
class PaidOffers {
 public:
  using Offer = IPurchaseData::Input;

  PaidOffers(const design::Catalog& catalog, const Rewards& rewards) : catalog_(catalog), rewards_(rewards) {}

  /// The fund and the pass, whose tokens lie on a free track and on paid ones.
  static bool HasTracks(PurchaseType type);
  static bool HasTokens(PurchaseType type);

  IUserData::PurchaseItems QueryPurchaseItems(Offer offer) const;
  UserRewards CollectPurchaseItem(Offer offer) const;
  IUserData::PurchaseTokens QueryPurchaseTokens(Offer offer) const;
  UserRewards CollectPurchaseToken(Offer offer) const;
  UserRewards CollectTracks(PurchaseType type) const;

 private:
  /// A zeroed row for an offer without an item.
  design::PurchaseItem ItemOf(Offer offer) const;

  const design::Catalog& catalog_;
  const Rewards& rewards_;
};

}  // namespace Kestrova
