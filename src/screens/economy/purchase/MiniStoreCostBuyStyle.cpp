/*
 * Drives the store's offer cards from tap to reward. A Set method fills a card with its price, its
 * state and its items, and the buy controls then choose a path by the means of payment. Money goes
 * through the payment sheet and the purchase ledger, and MiniPurchaseManager collects the rewards.
 * Gold and diamonds go to a confirm dialog that checks the balance and buys the product, while
 * free and advert offers are bought straight from the card. Answers arrive later, so their
 * callbacks hold the card or dialog by handle and do nothing once it is gone.
 */
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/MiniPaymentSheet.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

MiniPurchaseManager* Purchases() { return MiniPurchaseManager::instance().get(); }

void Dispatch(const std::vector<UserReward>& rewards) {
  if (MiniPurchaseManager* purchases = Purchases()) purchases->CollectReawrd(rewards);
}

/// Places one cell per item under `parent` and answers them.
std::vector<engine::Handle<engine::SceneObject>> Place(const MiniStoreCostBuyStyle::Items& items,
                                                       engine::SceneObject* parent) {
  std::vector<engine::Handle<engine::SceneObject>> cells;
  for (const MiniStoreCostBuyStyle::MiniStoreItemData& item : items) {
    // An item without a template gets no cell, so the answer can be shorter than the list of
    // items.
    if (!item.prefabAsset) continue;
    engine::SceneObject& cell = item.prefabAsset->Clone(parent);
    if (auto* style = cell.Get<MiniStoreItemStyle>()) style->SetData(item.count);
    cells.push_back(&cell);
  }
  return cells;
}

}  // namespace

void MiniStoreCostBuyStyle::MiniStoreItemData::Describe(engine::Type<MiniStoreItemData>& type) {
  type.Field("prefabAsset", &MiniStoreItemData::prefabAsset).Field("count", &MiniStoreItemData::count);
}

// The hook after loading formats moneyTitle once and drops the result, so a pattern the formatter
// cannot take comes up at load rather than at a sale.
void MiniStoreCostBuyStyle::Describe(engine::Type<MiniStoreCostBuyStyle>& type) {
  type.Field("prefabParent", &MiniStoreCostBuyStyle::prefabParent)
      .Field("itemStyleParent", &MiniStoreCostBuyStyle::itemStyleParent)
      .Field("secondCorrect", &MiniStoreCostBuyStyle::secondCorrect)
      .Field("needCostDiamdAndGoldInputEvent", &MiniStoreCostBuyStyle::needCostDiamdAndGoldInputEvent)
      .Field("canCollectEvent", &MiniStoreCostBuyStyle::canCollectEvent)
      .Field("hasCollectEvent", &MiniStoreCostBuyStyle::hasCollectEvent)
      .Field("noCollectEvent", &MiniStoreCostBuyStyle::noCollectEvent)
      .Field("hasBeSellEvent", &MiniStoreCostBuyStyle::hasBeSellEvent)
      .Field("noBeSellEvent", &MiniStoreCostBuyStyle::noBeSellEvent)
      .Field("costMoneyBuyFallEvent", &MiniStoreCostBuyStyle::costMoneyBuyFallEvent)
      .Field("isFirstRechargeDiamdEvent", &MiniStoreCostBuyStyle::isFirstRechargeDiamdEvent)
      .Field("noFirstRechargeDiamdEvent", &MiniStoreCostBuyStyle::noFirstRechargeDiamdEvent)
      .Field("costDiamdEvent", &MiniStoreCostBuyStyle::costDiamdEvent)
      .Field("costGoldEvent", &MiniStoreCostBuyStyle::costGoldEvent)
      .Field("costAdEvent", &MiniStoreCostBuyStyle::costAdEvent)
      .Field("freeEvent", &MiniStoreCostBuyStyle::freeEvent)
      .Field("playAdsFallEvent", &MiniStoreCostBuyStyle::playAdsFallEvent)
      .Field("lodging", &MiniStoreCostBuyStyle::lodging)
      .Field("valueText", &MiniStoreCostBuyStyle::valueText)
      .Field("paymentSheet", &MiniStoreCostBuyStyle::paymentSheet)
      .Field("moneyTitle", &MiniStoreCostBuyStyle::moneyTitle)
      .Field("moneyPrice", &MiniStoreCostBuyStyle::moneyPrice)
      .Method("CostGetRewardBuyLevel", &MiniStoreCostBuyStyle::CostGetRewardBuyLevel)
      .Method("CostMoneyToBuyPrivilegeCard", &MiniStoreCostBuyStyle::CostMoneyToBuyPrivilegeCard)
      .Method("CostMoneyToBuyDiamd", &MiniStoreCostBuyStyle::CostMoneyToBuyDiamd)
      .Method("CostMoneyToBuyGoldBank", &MiniStoreCostBuyStyle::CostMoneyToBuyGoldBank)
      .Method("GetDaliyTokenReward", &MiniStoreCostBuyStyle::GetDaliyTokenReward)
      .AfterLoad([](const MiniStoreCostBuyStyle& card) { engine::FormatComposite(card.moneyTitle, {0}); });
}

MiniStoreCostBuyStyle::Items MiniStoreCostBuyStyle::ItemsOf(const std::vector<UserRewardData>& rewards) {
  Mini_Database* database = Registered<Mini_Database>();
  Items items;
  for (const UserRewardData& reward : rewards) {
    // A reward without a template stays in the list with its count; Place skips it later.
    items.push_back({.prefabAsset = database ? database->GetGameObject(reward.name) : nullptr, .count = reward.count});
  }
  return items;
}

// Adds to what is already under the parent. The Set methods therefore take their items as an
// optional: without items they refresh the state and leave the placed cells alone.
void MiniStoreCostBuyStyle::PlaceItems(const Items& items, engine::SceneObject* parent) { Place(items, parent); }

void MiniStoreCostBuyStyle::SetSold(bool isSold) {
  hasBeSell = isSold;
  (isSold ? hasBeSellEvent : noBeSellEvent).Invoke();
}

void MiniStoreCostBuyStyle::SetLodging(bool isShown) {
  if (lodging) lodging->SetActive(isShown);
}

void MiniStoreCostBuyStyle::SetValueText(const std::string& text) {
  if (valueText) valueText->set_text(text);
}

void MiniStoreCostBuyStyle::RaiseCurrencyEvent() {
  switch (currencyCostType) {
    case UserCurrencyType::Gold:
      costGoldEvent.Invoke();
      break;
    case UserCurrencyType::Diamond:
      costDiamdEvent.Invoke();
      break;
    case UserCurrencyType::Ad:
      costAdEvent.Invoke();
      break;
    case UserCurrencyType::Free:
      freeEvent.Invoke();
      break;
  }
}

void MiniStoreCostBuyStyle::SetPackageData(bool costUseMoney_, int costCount, int levelValue_,
                                           std::optional<Items> items, bool hasBeSell_, int lastSellTimes,
                                           int captiySellTimes) {
  costUseMoney = costUseMoney_;
  costValue = costCount;
  if (items) {
    prefabAsset = std::move(*items);
    PlaceItems(prefabAsset, itemStyleParent.get());
  }
  levelValue = levelValue_;
  SetSold(hasBeSell_);
  // The text counts the remaining sales only where more than one is possible: 2 left of 3 shows 2,
  // while a capacity of 1 leaves the text as it is.
  acitionSellTimes = captiySellTimes > 1;
  if (acitionSellTimes) SetValueText(std::to_string(lastSellTimes));
  // CostGetRewardBuyLevel starts a money purchase only while this is above 0.
  lastSellTimesValue = lastSellTimes;
}

void MiniStoreCostBuyStyle::SetDiamdData(bool costUseMoney_, bool isFirstRecha_, int levelValue_) {
  levelValue = levelValue_;
  costUseMoney = costUseMoney_;
  // Remembered for OnMoneyPurchase, which moves the card on to its regular form after the first
  // sale.
  isFirstRecha = isFirstRecha_;
  (isFirstRecha ? isFirstRechargeDiamdEvent : noFirstRechargeDiamdEvent).Invoke();
}

void MiniStoreCostBuyStyle::SetPrivilegeCardData(PurchaseType type, bool costUseMoney_, bool hasBuy,
                                                 std::optional<Items> items, int levelValue_, int lastDay,
                                                 bool hasActive) {
  cardType = type;
  costUseMoney = costUseMoney_;
  levelValue = levelValue_;
  SetValueText(std::to_string(lastDay));
  SetSold(hasBuy);
  if (items) {
    prefabAsset = std::move(*items);
    PlaceItems(prefabAsset, itemStyleParent.get());
  }
  // The answer comes later as canCollectEvent or hasCollectEvent on this card; an inactive card
  // raises noCollectEvent at once. cardType and levelValue must be set by now, since the query is
  // made with them.
  if (hasActive) {
    if (MiniPurchaseManager* purchases = Purchases()) purchases->QueryDailyReward(cardType, levelValue, this);
  } else {
    noCollectEvent.Invoke();
  }
}

void MiniStoreCostBuyStyle::SetDaliyProductData(bool costUseMoney_, int price, bool hasBuy, std::optional<Items> items,
                                                std::uint32_t productId_, UserCurrencyType currentType) {
  costUseMoney = costUseMoney_;
  productId = productId_;
  currencyCostType = currentType;
  RaiseCurrencyEvent();
  SetSold(hasBuy);
  // A daily product is sold once, so its remaining sales are 1 or 0.
  lastSellTimesValue = hasBuy ? 0 : 1;
  costValue = price;
  SetValueText(std::to_string(price));
  if (items) {
    prefabAsset = std::move(*items);
    PlaceItems(prefabAsset, itemStyleParent.get());
  }
}

void MiniStoreCostBuyStyle::SetDiamondBuyGoldData(bool costUseMoney_, int price, std::optional<Items> items,
                                                  std::uint32_t productId_, UserCurrencyType currentType) {
  costUseMoney = costUseMoney_;
  productId = productId_;
  currencyCostType = currentType;
  RaiseCurrencyEvent();
  costValue = price;
  // Keeps the offer open after a sale: NoUseMoneyBuyAfterUpdate returns early and does not mark
  // the card as sold.
  noCaptiySell = true;
  SetValueText(std::to_string(price));
  // The confirm dialog shows these.
  if (items) prefabAsset = std::move(*items);
}

void MiniStoreCostBuyStyle::SetGoldBank(int goldValue, int maxGoldValue, engine::SceneObject* prefab) {
  SetValueText(fmt::format("{}/{}", goldValue, maxGoldValue));
  if (prefab) prefab->Clone(prefabParent.get());
  levelValue = 0;
}

void MiniStoreCostBuyStyle::NoUseMoneyBuyAfterUpdate() {
  if (noCaptiySell) return;
  hasBeSell = true;
  hasBeSellEvent.Invoke();
}

void MiniStoreCostBuyStyle::CostGetRewardBuyLevel() {
  if (costUseMoney) {
    if (lastSellTimesValue > 0) MoneyPurchase(PurchaseType::Level);
    return;
  }
  switch (currencyCostType) {
    case UserCurrencyType::Gold:
    case UserCurrencyType::Diamond:
      // Nothing is bought yet: the dialog receives the offer and this card, to which it reports a
      // sale. Its data is set before the event, so a dialog opened by that event already shows
      // this offer.
      if (secondCorrect) secondCorrect->SetData(currencyCostType, productId, costValue, prefabAsset, this);
      needCostDiamdAndGoldInputEvent.Invoke();
      break;
    case UserCurrencyType::Ad: {
      const MiniPurchaseManager* purchases = Purchases();
      // Without a manager the player counts as not owning the ad-free card, and the advert has to
      // be watched.
      AdRoute(purchases && purchases->QueryPurchaseItemFormMiniManager(PurchaseType::AdvertisingFreeCard, 0));
      break;
    }
    case UserCurrencyType::Free:
      GetProductFreeOrAd(productId);
      break;
  }
}

// levelValue is copied at the tap, since OnMoneyPurchase may raise it while another purchase is
// under way.
void MiniStoreCostBuyStyle::MoneyPurchase(PurchaseType type) { StartTask(MoneyPurchaseTask(type, levelValue)); }

engine::Task MiniStoreCostBuyStyle::MoneyPurchaseTask(PurchaseType type, int level) {
  // The sheet names what the purchase gives, so the item is asked for first.
  std::optional<IUserData::PurchaseItems> item;
  // The callback may fill item by reference because it lives in this coroutine's frame, which
  // lasts until the call has ended. If no answer came, item stays empty: no threshold is checked
  // then and the title gets a count of 0.
  co_await CallUserData([type, level, &item](IUserData& data, std::uint32_t) {
    return data.QueryPurchaseItems(type, level, [&item](const IUserData::PurchaseItems& answer) { item = answer; });
  });
  // A gold bank or a level package below its threshold would give nothing for its price: it is not sold then.
  const bool isBelow = item && item->exp < item->expMax;
  // With exp 300 of expMax 1000 the sheet does not open and costMoneyBuyFallEvent is raised; 1000
  // of 1000 goes on. Other types may be bought whatever these figures say.
  if ((type == PurchaseType::GoldBank || type == PurchaseType::Level) && isBelow) {
    costMoneyBuyFallEvent.Invoke();
    co_return;
  }
  const int count = item && !item->rewards.empty() ? item->rewards.front().count : 0;
  // This task ends once the sheet is open, and saying yes starts a new one. The card is held by
  // handle because the sheet can stay open longer than the card exists. Without a sheet the
  // purchase starts at once.
  AskToPay(paymentSheet.get(), engine::FormatComposite(moneyTitle, {count}), moneyPrice,
           [self = engine::Handle<MiniStoreCostBuyStyle>(this), type, level] {
             if (self) self->StartTask(self->BuyWithMoney(type, level));
           });
}

// Not a coroutine itself: it hands back the task of CallPurchaseData, which owns the lambda and
// with it the copies of type and level. An empty answer leaves the sale count untouched and
// collects nothing.
engine::Task MiniStoreCostBuyStyle::BuyWithMoney(PurchaseType type, int level) {
  const engine::Handle<MiniStoreCostBuyStyle> self(this);
  return CallPurchaseData([self, type, level](IUserData&, IPurchaseData& ledger, std::uint32_t id) {
    return ledger.Buy(id, type, level, [self, type, level](std::optional<std::int64_t> bought) {
      if (!self) return;
      if (bought)
        self->OnMoneyPurchase(type, level);
      else
        self->costMoneyBuyFallEvent.Invoke();
    });
  });
}

void MiniStoreCostBuyStyle::OnMoneyPurchase(PurchaseType type, int level) {
  SetLodging(true);
  // Diamonds never run out: a pack bought is offered again at once, in its regular form below.
  if (type != PurchaseType::Diamond) {
    // With 3 sales left the count becomes 2, shown as text with the offer still open; with 1 left
    // it becomes 0 and the card turns sold.
    lastSellTimesValue -= 1;
    if (lastSellTimesValue <= 0) {
      SetSold(true);
    } else {
      SetValueText(std::to_string(lastSellTimesValue));
      noBeSellEvent.Invoke();
    }
  }
  // The ledger has only recorded the purchase; the manager collects the rewards and shows them.
  // The level passed is the one that was bought, so the shift below does not touch this request.
  if (MiniPurchaseManager* purchases = Purchases()) purchases->CollectRewardsItem(type, level);
  canCollectEvent.Invoke();
  // Entry 2 bought in its first-recharge form was level 2, and the next purchase from this card
  // asks for level 8. Clearing isFirstRecha makes the shift happen once.
  if (type == PurchaseType::Diamond && isFirstRecha) {
    isFirstRecha = false;
    noFirstRechargeDiamdEvent.Invoke();
    // The shop numbers recharge entry i as level i in its first-recharge form and i + 6 in its regular one.
    levelValue += 6;
  }
}

// Up to three requests follow one another, each started from the answer to the one before: the
// product's name, the advert, then the purchase in GetProductFreeOrAd.
void MiniStoreCostBuyStyle::AdRoute(bool isAdFree) {
  SetLodging(true);
  const engine::Handle<MiniStoreCostBuyStyle> self(this);
  // The service takes an ad-priced product only against a watched ad of the product kind under the product's
  // name, and the card knows only the id, so the name comes from today's list. An owner of the ad-free card is
  // counted a watched ad without seeing one.
  StartTask(CallUserData([self, isAdFree](IUserData& data, std::uint32_t id) {
    return data.QueryProducts(id, [self, isAdFree](std::vector<UserProduct> products) {
      if (!self) return;
      const auto product = std::ranges::find(products, self->productId, &UserProduct::id);
      const std::string name = product == products.end() ? std::string() : product->name;
      self->StartTask(CallAdvertisementData([self, isAdFree, name](IAdvertisementData& ads, std::uint32_t id) {
        return ads.Broadcast(id, AdvertisementType::Product, name, [self, isAdFree](bool isWatched) {
          if (!self) return;
          // An owner of the ad-free card goes on to the purchase even when the broadcast answers
          // false.
          if (isWatched || isAdFree)
            self->GetProductFreeOrAd(self->productId);
          else
            self->playAdsFallEvent.Invoke();
          if (!isAdFree) self->SetLodging(false);
        });
      }));
    });
  }));
}

// Serves free offers directly and advert offers once the advert counts. The id is passed in, so a
// card filled anew meanwhile does not change the request.
void MiniStoreCostBuyStyle::GetProductFreeOrAd(std::uint32_t product) {
  SetLodging(true);
  const engine::Handle<MiniStoreCostBuyStyle> self(this);
  StartTask(CallUserData([self, product](IUserData& data, std::uint32_t id) {
    return data.BuyProduct(id, product, [self](UserRewards rewards) {
      if (!self) return;
      self->SetLodging(false);
      // A refusal leaves the product on sale, with nothing shown for it.
      if (!rewards) return;
      Dispatch(*rewards);
      self->NoUseMoneyBuyAfterUpdate();
    });
  }));
}

// The flags are kept in the manager, whose token queries and collections set them; they hold back
// a repeated tap for a token already taken. Other card types have no such flag and ask each time.
void MiniStoreCostBuyStyle::GetDaliyTokenReward() {
  MiniPurchaseManager* purchases = Purchases();
  if (!purchases) return;
  if (cardType == PurchaseType::MonthlyCard && purchases->monthlyCardHasCollect()) return;
  if (cardType == PurchaseType::DiamondCard && purchases->diamdCardHasCollect()) return;
  purchases->CollectDailyReward(cardType, levelValue, this);
}

void MiniStoreFirstChangeCostStyle::Describe(engine::Type<MiniStoreFirstChangeCostStyle>& type) {
  type.Base<MiniStoreCostBuyStyle>()
      .Field("signInPrefab", &MiniStoreFirstChangeCostStyle::signInPrefab)
      .Field("dailyHasCollect", &MiniStoreFirstChangeCostStyle::dailyHasCollect)
      .Field("dailyCanCollect", &MiniStoreFirstChangeCostStyle::dailyCanCollect)
      .Method("BuyFirstChange", &MiniStoreFirstChangeCostStyle::BuyFirstChange);
}

// An index outside the list, negative included, raises nothing, so a scene may have events for
// fewer days than there are tokens.
void MiniStoreFirstChangeCostStyle::RaiseDaily(std::vector<engine::Event<>>& events, int index) {
  if (index >= 0 && index < static_cast<int>(events.size())) events[index].Invoke();
}

// CheckCreateFirstChange calls this once per token, with itemParentIndex as the day. The sold
// state is raised anew each time, prefabAsset ends up with the last day's items, and dueDay_ with
// the last day that can be collected.
void MiniStoreFirstChangeCostStyle::SetFirstChangeData(bool hasBuy, int levelValue_, std::optional<Items> items,
                                                       int itemParentIndex, bool thisDayHasCollect, bool canCollect) {
  cardType = PurchaseType::FirstCharge;
  levelValue = levelValue_;
  SetSold(hasBuy);
  if (thisDayHasCollect) RaiseDaily(dailyHasCollect, itemParentIndex);
  if (canCollect) {
    dueDay_ = itemParentIndex;
    RaiseDaily(dailyCanCollect, itemParentIndex);
  }
  if (items) {
    engine::SceneObject* parent = itemParentIndex >= 0 && itemParentIndex < static_cast<int>(signInPrefab.size())
                                      ? signInPrefab[itemParentIndex].get()
                                      : nullptr;
    // A day without its group has nowhere to show its items.
    if (parent) PlaceItems(*items, parent);
    // Moved only after PlaceItems has read the items, since the move leaves the source without
    // them.
    prefabAsset = std::move(*items);
  }
}

// The manager calls this after a purchase with day 0, and after a collection with the day that was
// due.
void MiniStoreFirstChangeCostStyle::SetFirstChangeUpdate(int levelValue_, bool hasBuy, int index) {
  levelValue = levelValue_;
  SetSold(hasBuy);
  RaiseDaily(dailyHasCollect, index);
}

void MiniStoreFirstChangeCostStyle::BuyFirstChange() {
  AskToPay(paymentSheet.get(), moneyTitle, moneyPrice, [self = engine::Handle<MiniStoreFirstChangeCostStyle>(this)] {
    if (self) self->BuyFirstChangeNow();
  });
}

void MiniStoreFirstChangeCostStyle::BuyFirstChangeNow() {
  const engine::Handle<MiniStoreFirstChangeCostStyle> self(this);
  // The level is copied now, so the purchase and the collections after it refer to the same offer.
  StartTask(CallPurchaseData([self, level = levelValue](IUserData&, IPurchaseData& ledger, std::uint32_t id) {
    return ledger.Buy(id, PurchaseType::FirstCharge, level, [self, level](std::optional<std::int64_t> bought) {
      if (!self) return;
      if (!bought) {
        self->costMoneyBuyFallEvent.Invoke();
        return;
      }
      self->SetLodging(true);
      self->SetSold(true);
      if (MiniPurchaseManager* purchases = Purchases()) purchases->CollectRewardsItem(PurchaseType::FirstCharge, level);
      self->StartTask(CallUserData([self, level](IUserData& data, std::uint32_t) {
        return data.CollectPurchaseToken(PurchaseType::FirstCharge, level, [self](UserRewards rewards) {
          if (!self) return;
          // The first day's tick needs rewards in the answer; a null or empty one only hides the
          // lodging object.
          if (rewards && !rewards->empty()) {
            Dispatch(*rewards);
            self->SetLodging(false);
            self->RaiseDaily(self->dailyHasCollect, 0);
          } else {
            self->SetLodging(false);
          }
        });
      }));
    });
  }));
}

void MiniStoreSecondCorrect::Describe(engine::Type<MiniStoreSecondCorrect>& type) {
  type.Field("prefabExplandParent", &MiniStoreSecondCorrect::prefabExplandParent)
      .Field("costCountText", &MiniStoreSecondCorrect::costCountText)
      .Field("costDiamdEvent", &MiniStoreSecondCorrect::costDiamdEvent)
      .Field("costGoldEvent", &MiniStoreSecondCorrect::costGoldEvent)
      .Field("cosDiamdToBuyFall", &MiniStoreSecondCorrect::cosDiamdToBuyFall)
      .Field("costGoldToBuyFall", &MiniStoreSecondCorrect::costGoldToBuyFall)
      .Field("collectFinishEvent", &MiniStoreSecondCorrect::collectFinishEvent)
      .Field("titleEvent", &MiniStoreSecondCorrect::titleEvent)
      .Field("loging", &MiniStoreSecondCorrect::loging)
      .Method("GetReward", &MiniStoreSecondCorrect::GetReward);
}

// Called for each offer the player opens, so it replaces what the last one left: the target card,
// the price and the cells. GetReward and OnBought later work from the values stored here.
void MiniStoreSecondCorrect::SetData(UserCurrencyType costType_, std::uint32_t productId_, int costCount,
                                     const MiniStoreCostBuyStyle::Items& items, MiniStoreCostBuyStyle* card) {
  targetStyle = card;
  costType = costType_;
  productId = productId_;
  if (costType == UserCurrencyType::Diamond) costDiamdEvent.Invoke();
  if (costType == UserCurrencyType::Gold) costGoldEvent.Invoke();
  costCountValue = costCount;
  if (costCountText) costCountText->set_text(std::to_string(costCount));
  // The item's template is named after it in the content tables.
  const auto first = std::ranges::find_if(items, [](const auto& item) { return item.prefabAsset != nullptr; });
  // Three of an item named Gem give "Buy 3 Gem?" and a single one gives "Buy Gem?". If no item has
  // a template, the title event is not raised.
  if (first != items.end()) {
    const std::string& name = first->prefabAsset->name();
    titleEvent.Invoke(first->count > 1 ? fmt::format("Buy {} {}?", first->count, name) : fmt::format("Buy {}?", name));
  }
  // The cells of the previous offer go first, or the dialog would show both offers. The handle is
  // tested because a cell may have been destroyed already.
  for (const engine::Handle<engine::SceneObject>& cell : childPrefabs) {
    if (cell) cell->Destroy();
  }
  childPrefabs = Place(items, prefabExplandParent.get());
}

void MiniStoreSecondCorrect::GetReward() {
  if (costType == UserCurrencyType::Diamond) {
    IStoreMirrors* store = FindNeighbour<IStoreMirrors>();
    // A first check against the local figure, before the service is asked in Buy. A missing store
    // counts as too little, as a missing lobby does for gold, and an equal balance is enough: 100
    // held covers a price of 100.
    if (!store || store->diamondNum() < costCountValue) {
      cosDiamdToBuyFall.Invoke();
      return;
    }
  } else if (costType == UserCurrencyType::Gold) {
    LoginManager* lobby = LoginManager::instance().get();
    if (!lobby || lobby->gold() < costCountValue) {
      costGoldToBuyFall.Invoke();
      return;
    }
  } else {
    // Advert and free offers are bought from the card itself, so nothing is done for them here.
    return;
  }
  if (loging) loging->SetActive(true);
  Buy();
}

void MiniStoreSecondCorrect::Buy() {
  const engine::Handle<MiniStoreSecondCorrect> self(this);
  StartTask(CallUserData([self](IUserData& data, std::uint32_t id) {
    return data.BuyProduct(id, self->productId, [self](UserRewards rewards) {
      if (!self) return;
      // Balance, quest count and card stay as they were, since only OnBought changes them.
      if (!rewards) {
        if (self->loging) self->loging->SetActive(false);
        engine::LogError("购买失败");
        return;
      }
      self->OnBought(*rewards);
    });
  }));
}

// The answer brings only rewards, so the price is taken off the local figures here. The current
// figure is read again instead of reusing the one GetReward saw: 500 diamonds at the check but 520
// now, less 120, leave 400.
void MiniStoreSecondCorrect::OnBought(const std::vector<UserReward>& rewards) {
  Dispatch(rewards);
  if (costType == UserCurrencyType::Diamond) {
    if (IStoreMirrors* store = FindNeighbour<IStoreMirrors>())
      store->UpdataDimandText(store->diamondNum() - costCountValue);
    CountQuest(UserQuest::Type::DiamondsToUse, costCountValue);
  } else {
    // This branch means gold, as GetReward lets no currency through but diamonds and gold.
    if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() - costCountValue);
    CountQuest(UserQuest::Type::GoldsToUse, costCountValue);
  }
  if (loging) loging->SetActive(false);
  collectFinishEvent.Invoke();
  // The card closes its offer unless it can be bought again and again; it may also be gone by now,
  // which leaves the handle empty.
  if (targetStyle) targetStyle->NoUseMoneyBuyAfterUpdate();
}

}  // namespace Kestrova
