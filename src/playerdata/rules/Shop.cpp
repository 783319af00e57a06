/*
 * Derives the day's product list from a saved seed, sells from it, and draws cards from the pools.
 * The list itself is not stored: querying and buying both rebuild it from the same seed, which is
 * what keeps a product's id valid between the two. Sold-out bits are saved beside the seed.
 * Purchases check first, then take payment, then save and grant.
 */
#include "playerdata/rules/Shop.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/AdvertisementData.h"
#include "playerdata/rules/ChanceWalk.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

// A value of 0 means that no seed is stored. The current time then becomes the seed and is saved
// at once, so later calls build the same list.
ProductSeed TodaysSeed() {
  ProductSeed seed = saved::ShopSeed().value();
  if (seed.value == 0) {
    seed.value = Nerq::DateTimeUtility::GetSeconds();
    saved::ShopSeed().set_value(seed);
  }
  return seed;
}

// Product 1 has bit 0 and product 3 has 1u << 2 = 4. The unsigned shift keeps product 32 valid;
// its mask is negative as an int but still tests as set.
int SoldOutBit(std::uint32_t productID) { return static_cast<int>(1u << ((productID - 1) & 31)); }

bool TryPay(const design::Product& product) {
  switch (product.currencyType) {
    case UserCurrencyType::Gold:
      return Currency::Gold().TrySpend(product.price);
    case UserCurrencyType::Diamond:
      return Currency::Diamond().TrySpend(product.price);
    case UserCurrencyType::Ad:
      return AdvertisementData::Exchange({AdvertisementType::Product, product.name});
    case UserCurrencyType::Free:
      return true;
  }
  return false;
}

/// Keys first, and diamonds for the rest.
bool TryPay(const design::PurchasePool& pool, int times) {
  const StoredInt keys = saved::PoolKeys(pool.name);
  if (keys.value() >= times) {
    keys.Add(-times);
    return true;
  }
  // With 3 keys, 10 draws and a price of 100, 7 draws are missing and cost 700 diamonds. The keys
  // are deleted only after the diamonds are spent, so a refusal leaves both untouched.
  const std::int64_t missingKeys = std::int64_t{times} - keys.value();
  if (!Currency::Diamond().TrySpend(missingKeys * pool.diamond)) return false;
  keys.Delete();
  return true;
}

}  // namespace

std::vector<UserProduct> Shop::QueryProducts() const {
  const ProductSeed seed = TodaysSeed();
  std::vector<UserProduct> list;
  for (const design::Product* product : ProductsOf(seed.value)) {
    // The id comes from the position in today's list, not in the catalog, so it has meaning only
    // with the current seed.
    const std::uint32_t id = design::ToID(list.size());
    list.push_back(
        {product->name, id, {}, product->productType, product->currencyType, product->price, product->rewards});
    list.back().flag.Set(UserProduct::Flag::Collected, seed.bits & SoldOutBit(id));
  }
  return list;
}

UserRewards Shop::BuyProduct(std::uint32_t productID) const {
  ProductSeed seed = TodaysSeed();
  const std::vector<const design::Product*> products = ProductsOf(seed.value);
  const auto* listed = design::FromID(products, productID);
  if (!listed || (seed.bits & SoldOutBit(productID))) return std::nullopt;
  const design::Product& product = **listed;
  // Payment is the last check, since it takes effect at once; an unknown or sold-out product must
  // be refused before it.
  if (!TryPay(product)) return std::nullopt;

  // Only day products sell out. Others stay open to repeated purchase under the same seed.
  if (product.productType == UserProduct::Type::Day) seed.bits |= SoldOutBit(productID);
  // This restamps the seed, so every purchase puts the next list off for a day.
  saved::ShopSeed().set_value(seed);
  return rewards_.ApplyRewards(product.rewards);
}

IUserData::Purchases Shop::QueryPurchases() const {
  IUserData::Purchases answer{UnlockState<IUserData::Purchases::Flag>(saved::Menu().value(), MenuFlag::PurchasesUnlock),
                              Currency::Diamond().balance()};
  for (const design::PurchasePool& pool : catalog_.purchasePools) {
    const std::uint32_t id = catalog_.purchasePools.IDOf(pool);
    answer.pools.push_back({pool.name, id, pool.diamond, pool.gold});
    if (const int keys = saved::PoolKeys(pool.name).value(); keys > 0) answer.poolKeys.push_back({id, keys});
  }
  return answer;
}

std::optional<std::vector<UserItem>> Shop::Purchase(std::uint32_t poolID, int times, bool isFree) const {
  const design::PurchasePool* pool = catalog_.purchasePools.Find(poolID);
  if (!pool || times < 1) return std::nullopt;
  const bool isPaid = isFree ? AdvertisementData::Exchange({AdvertisementType::Tip}) : TryPay(*pool, times);
  if (!isPaid) return std::nullopt;

  Currency::Gold().Add(std::int64_t{pool->gold} * times);
  std::vector<UserItem> drawn;
  // Each draw raises the saved draw count, so a later draw of the same batch can meet other
  // options than the first.
  for (int draw = 0; draw < times; ++draw) DrawCards(*pool, drawn);
  saved::Menu().Clear(MenuFlag::PurchasesUnlockFirst);
  AppendQuest(UserQuest::Type::Purchase, times);
  return drawn;
}

std::vector<const design::Product*> Shop::ProductsOf(std::uint32_t seed) const {
  // One roll serves all units of chance.
  ChanceWalk walk([seed] { return engine::Random(seed).NextFloat(); });
  std::vector<const design::Product*> products;
  for (const design::Product& product : catalog_.products) {
    if (walk.Picks(product.chance)) products.push_back(&product);
  }
  return products;
}

void Shop::DrawCards(const design::PurchasePool& pool, std::vector<UserItem>& drawn) const {
  const StoredInt draws = saved::PoolDraws(pool.name);
  const int level = saved::UnlockedLevel().value();
  ChanceWalk walk;
  for (const design::PurchasePoolOption& option : catalog_.tables._purchasePoolOptions) {
    const bool isOpen = option.poolName == pool.name &&
                        design::InWindow(draws.value(), option.minTimes, option.maxTimes) &&
                        design::InWindow(level, option.minLevel, option.maxLevel);
    // A closed option is skipped before the walk sees it, so it takes up none of the chance.
    if (!isOpen || !walk.Picks(option.chance)) continue;

    const int count = engine::Global<engine::GlobalRandom>().NextInt(option.minCount, option.maxCount);
    // The list takes what was actually granted; a pick that grants nothing is left out.
    if (const auto card = rewards_.ApplyOneReward({option.name, UserRewardType::Card, count})) {
      drawn.push_back({card->name, card->id, card->count});
    }
  }
  // Counted after the loop, so that all options of one draw are judged by the same count.
  draws.Add(1);
}

}  // namespace Kestrova
