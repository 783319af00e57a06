#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// The day's products and the card draws.
class Shop {
 public:
  Shop(const design::Catalog& catalog, const Rewards& rewards) : catalog_(catalog), rewards_(rewards) {}

  std::vector<UserProduct> QueryProducts() const;
  UserRewards BuyProduct(std::uint32_t productID) const;
  IUserData::Purchases QueryPurchases() const;
  /// A free draw is paid with a watched advertisement instead of keys or diamonds.
  std::optional<std::vector<UserItem>> Purchase(std::uint32_t poolID, int times, bool isFree) const;

 private:
  std::vector<const design::Product*> ProductsOf(std::uint32_t seed) const;
  void DrawCards(const design::PurchasePool& pool, std::vector<UserItem>& drawn) const;

  const design::Catalog& catalog_;
  const Rewards& rewards_;
};

}  // namespace Kestrova
