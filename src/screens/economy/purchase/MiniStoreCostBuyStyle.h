#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "framework/Events.h"
#include "playerdata/IPurchaseData.h"
#include "playerdata/records/UserProduct.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

class MiniPaymentSheet;
class MiniStoreSecondCorrect;

/// An offer card of the shop: a level package, a privilege card, a diamond pack, a product or the gold bank. It shows
/// its reward items and price, and its buttons buy with money (the purchase ledger), gold or diamonds (through the
/// confirm dialog), an ad, or for free.
class MiniStoreCostBuyStyle : public engine::Behaviour {
 public:
  /// One reward item to show: its cell template and count.
  struct MiniStoreItemData {
    static void Describe(engine::Type<MiniStoreItemData>& type);
    engine::Handle<engine::SceneObject> prefabAsset;
    int count = 0;
  };
  using Items = std::vector<MiniStoreItemData>;

  static void Describe(engine::Type<MiniStoreCostBuyStyle>& type);
  /// The items of rewards as designed, with templates from the content tables.
  static Items ItemsOf(const std::vector<UserRewardData>& rewards);

  // Set by the shop pages and the paid items. An absent item list places nothing and keeps the earlier one.

  void SetPackageData(bool costUseMoney, int costCount, int levelValue, std::optional<Items> items, bool hasBeSell,
                      int lastSellTimes, int captiySellTimes);
  void SetDiamdData(bool costUseMoney, bool isFirstRecha, int levelValue);
  void SetPrivilegeCardData(PurchaseType type, bool costUseMoney, bool hasBuy, std::optional<Items> items,
                            int levelValue, int lastDay, bool hasActive);
  void SetDaliyProductData(bool costUseMoney, int price, bool hasBuy, std::optional<Items> items,
                           std::uint32_t productId, UserCurrencyType currentType);
  void SetDiamondBuyGoldData(bool costUseMoney, int price, std::optional<Items> items, std::uint32_t productId,
                             UserCurrencyType currentType);
  void SetGoldBank(int goldValue, int maxGoldValue, engine::SceneObject* prefab);
  /// Shows the card as sold after a purchase without money, unless it never sells out.
  void NoUseMoneyBuyAfterUpdate();

  // Buttons.

  /// Buys a money package while purchases are left, or a product in its currency.
  void CostGetRewardBuyLevel();
  void CostMoneyToBuyPrivilegeCard() { MoneyPurchase(cardType); }
  void CostMoneyToBuyDiamd() { MoneyPurchase(PurchaseType::Diamond); }
  void CostMoneyToBuyGoldBank() { MoneyPurchase(PurchaseType::GoldBank); }
  /// Collects a privilege card's daily tokens unless they were collected today.
  void GetDaliyTokenReward();
  void GetProductFreeOrAd(std::uint32_t productId);

  int costValue = 0;
  engine::Handle<engine::SceneObject> prefabParent;
  engine::Handle<engine::SceneObject> itemStyleParent;
  Items prefabAsset;
  engine::Handle<MiniStoreSecondCorrect> secondCorrect;
  bool costUseMoney = false;
  UserCurrencyType currencyCostType = UserCurrencyType::Gold;
  engine::Event<> needCostDiamdAndGoldInputEvent;
  bool hasBeSell = false;
  engine::Event<> canCollectEvent, hasCollectEvent, noCollectEvent;
  engine::Event<> hasBeSellEvent, noBeSellEvent;
  int levelValue = 0;
  engine::Event<> costMoneyBuyFallEvent;
  engine::Event<> isFirstRechargeDiamdEvent, noFirstRechargeDiamdEvent;
  engine::Event<> costDiamdEvent, costGoldEvent, costAdEvent, freeEvent;
  engine::Event<> playAdsFallEvent;
  bool isFirstRecha = false;
  engine::Handle<engine::SceneObject> lodging;
  bool acitionSellTimes = false;
  engine::Handle<engine::ui::Text> valueText;
  int lastSellTimesValue = 0;
  bool noCaptiySell = false;
  std::uint32_t productId = 0;
  PurchaseType cardType = PurchaseType::FirstCharge;
  /// What the payment sheet shows before a purchase with money: the sheet, what is bought and its price. On a pack,
  /// a privilege card, the bank or a level package, the title may hold "{0}", the count of the first thing that the
  /// purchase gives, as in "{0} diamonds".
  engine::Handle<MiniPaymentSheet> paymentSheet;
  std::string moneyTitle, moneyPrice;

 protected:
  /// Instantiates each item's template under `parent` and shows its count.
  static void PlaceItems(const Items& items, engine::SceneObject* parent);
  void SetSold(bool isSold);
  void SetLodging(bool isShown);
  void SetValueText(const std::string& text);

 private:
  void MoneyPurchase(PurchaseType type);
  engine::Task MoneyPurchaseTask(PurchaseType type, int level);
  engine::Task BuyWithMoney(PurchaseType type, int level);
  void OnMoneyPurchase(PurchaseType type, int level);
  void RaiseCurrencyEvent();
  /// Records the watched ad, then buys.
  void AdRoute(bool isAdFree);
};

/// The card of a first-charge offer, with one reward group per sign-in day.
class MiniStoreFirstChangeCostStyle final : public MiniStoreCostBuyStyle {
 public:
  static void Describe(engine::Type<MiniStoreFirstChangeCostStyle>& type);

  void SetFirstChangeData(bool hasBuy, int levelValue, std::optional<Items> items, int itemParentIndex,
                          bool thisDayHasCollect, bool canCollect);
  void SetFirstChangeUpdate(int levelValue, bool hasBuy, int index);
  /// The day last shown as ready to collect; the first until one is.
  int dueDay() const { return dueDay_; }
  /// Buys the offer with money, once the payment sheet has it, then collects it and its first day's token.
  void BuyFirstChange();

  std::vector<engine::Handle<engine::SceneObject>> signInPrefab;
  std::vector<engine::Event<>> dailyHasCollect, dailyCanCollect;

 private:
  void RaiseDaily(std::vector<engine::Event<>>& events, int index);
  void BuyFirstChangeNow();

  int dueDay_ = 0;
};

/// The dialog that confirms a purchase with gold or diamonds, and makes it.
class MiniStoreSecondCorrect final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniStoreSecondCorrect>& type);

  void SetData(UserCurrencyType costType, std::uint32_t productId, int costCount,
               const MiniStoreCostBuyStyle::Items& items, MiniStoreCostBuyStyle* card);
  /// Pays in the dialog's currency when the mirrors show enough of it.
  void GetReward();

  engine::Handle<engine::SceneObject> prefabExplandParent;
  std::vector<engine::Handle<engine::SceneObject>> childPrefabs;
  engine::Handle<engine::ui::Text> costCountText;
  engine::Event<> costDiamdEvent, costGoldEvent;
  UserCurrencyType costType = UserCurrencyType::Gold;
  int costCountValue = 0;
  std::uint32_t productId = 0;
  engine::Event<> cosDiamdToBuyFall, costGoldToBuyFall, collectFinishEvent;
  /// The question, naming what is bought: "Buy 5 Plume?", from its first item.
  Nerq::UI::StringEvent titleEvent;
  engine::Handle<engine::SceneObject> loging;
  engine::Handle<MiniStoreCostBuyStyle> targetStyle;

 private:
  void Buy();
  void OnBought(const std::vector<UserReward>& rewards);
};

}  // namespace Kestrova
