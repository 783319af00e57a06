/*
 * Runs shop offers from the buy call to the ledger, for packages, diamond packs, daily products,
 * the gold bank and cards. The fixture places an offer and a confirm dialog whose events write
 * notes, so a test can check which events fired and in what order. A test fills the offer with
 * data, calls a buy method, settles, and then compares the notes, the lobby's and shop's values
 * and the units bought. Notes pile up until they are taken, so tests take them before the step
 * they want to look at.
 */
#include "playerdata/IPurchaseData.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Items = MiniStoreCostBuyStyle::Items;

// The notes begin with the name of their object, which lets Take("offer") and Take("confirm") pick
// out one side's events. The Wait objects start inactive, so one found inactive after a purchase
// was either never shown or put away again.
constexpr char kOffer[] = R"(
- name: Offer
  Notes: {}
  MiniStoreCostBuyStyle:
    itemStyleParent: Items
    valueText: Value
    secondCorrect: Confirm
    lodging: Wait
    hasBeSellEvent: this.Note(offer sold)
    noBeSellEvent: this.Note(offer on sale)
    costMoneyBuyFallEvent: this.Note(offer refused)
    playAdsFallEvent: this.Note(offer no ad)
    needCostDiamdAndGoldInputEvent: this.Note(offer confirm)
    noFirstRechargeDiamdEvent: this.Note(offer regular)
    canCollectEvent: this.Note(offer token ready)
    hasCollectEvent: this.Note(offer token collected)
    noCollectEvent: this.Note(offer no token)
    isFirstRechargeDiamdEvent: this.Note(offer first recharge)
  children: [{name: Items}, {name: Value, Text: {}}, {name: Wait, active: false}]
- name: Confirm
  Notes: {}
  MiniStoreSecondCorrect:
    prefabExplandParent: Cells
    costCountText: Cost
    loging: Wait
    costGoldToBuyFall: this.Note(confirm gold short)
    cosDiamdToBuyFall: this.Note(confirm diamonds short)
    collectFinishEvent: this.Note(confirm bought)
  children: [{name: Cells}, {name: Cost, Text: {}}, {name: Wait, active: false}]
)";

class Offers : public RewardMenu {
 protected:
  Offers() : RewardMenu(kOffer, kNamedPaidItems) {
    // The listener holds a pointer to this fixture, so the destructor has to remove it with the
    // same object and method. Otherwise a later event would call into a destroyed test.
    Mini_EventManager::RegisterListener(this, &Offers::Hear);
    LogIn();
    // Drops what start-up and login wrote, so that a test begins with an empty list.
    test::Notes::Take();
  }
  ~Offers() override { Mini_EventManager::RemoveListener(this, &Offers::Hear); }

  MiniStoreCostBuyStyle& offer() const { return *At("Offer").Get<MiniStoreCostBuyStyle>(); }
  MiniStoreSecondCorrect& confirm() const { return *At("Confirm").Get<MiniStoreSecondCorrect>(); }
  std::string Value() const { return At("Offer/Value").Get<engine::ui::Text>()->text(); }
  static LoginManager& lobby() { return *LoginManager::instance(); }
  /// Today's id of a product.
  std::uint32_t ProductId(const std::string& name) {
    std::uint32_t found = 0;
    At("Offer").Get<MiniStoreCostBuyStyle>()->StartTask(
        IUserData::instance()->QueryProducts(*LoginManager::userID(), [&](std::vector<UserProduct> products) {
          for (const UserProduct& product : products) {
            if (product.name == name) found = product.id;
          }
        }));
    // The callback writes to a local variable, so it has to run during this wait, before the
    // function returns. The result stays 0 if no product has the name.
    Settle(2);
    return found;
  }
  /// Units of a paid item in the ledger.
  int Bought(PurchaseType type, int level) {
    // Starts at -1 so that a missing answer or an empty one can be told from a ledger that says 0
    // units.
    int times = -1;
    offer().StartTask(IPurchaseData::instance()->Query(
        *LoginManager::userID(), {{type, level}},
        [&](std::vector<IPurchaseData::Output> out) { times = out.empty() ? -1 : out.front().times; }));
    Settle(2);
    return times;
  }
  // Two items, so the number of placed children tells how many times they were filled in.
  static Items Two() {
    return MiniStoreCostBuyStyle::ItemsOf({{"Coins", UserRewardType::Gold, 5}, {"Gems", UserRewardType::Diamond, 7}});
  }
  // Keeps quest progress as the type's number and the count, so a purchase that costs 30 gold
  // should leave one text ending in 30.
  void Hear(CollectTaskData data) { quests.push_back(fmt::format("{} {}", static_cast<int>(data.type), data.count)); }

  Texts quests;
};

TEST_F(Offers, APackageSellsOutWithItsLastPurchase) {
  // With 2 of 3 left, a purchase leaves 1, which is shown, and the offer stays on sale. With 1
  // left, the count falls to 0 and the offer is sold, but the text keeps its "1" and never shows a
  // zero.
  const struct {
    int left, capacity;
    const char* valueAfter;
    const char* note;
  } cases[] = {{2, 3, "1", "offer on sale"}, {1, 3, "1", "offer sold"}};
  for (const auto& c : cases) {
    offer().SetPackageData(true, 0, 0, Two(), false, c.left, c.capacity);
    EXPECT_EQ(Value(), std::to_string(c.left));
    // Filling the offer fires events of its own; these are dropped so that the check below sees
    // the purchase alone.
    test::Notes::Take();
    offer().CostGetRewardBuyLevel();
    Settle();
    EXPECT_EQ(offer().lastSellTimesValue, c.left - 1);
    EXPECT_EQ(Value(), c.valueAfter) << c.left;
    EXPECT_THAT(test::Notes::Take("offer"), ElementsAre(c.note, "offer token ready")) << c.left;
  }
  EXPECT_EQ(Bought(PurchaseType::Level, 0), 2);
  // Two fills of two items make 4, since a new fill leaves the earlier items in place.
  EXPECT_EQ(At("Offer/Items").childCount(), 4) << "each fill places its items";

  test::Notes::Take();
  offer().CostGetRewardBuyLevel();
  Settle();
  EXPECT_EQ(Bought(PurchaseType::Level, 0), 2) << "nothing is left to buy";
}

TEST_F(Offers, APackageOfOneShowsNoCount) {
  // A capacity of 1 switches the count off, which leaves the text empty, and without an item list
  // nothing is placed.
  offer().SetPackageData(true, 0, 1, std::nullopt, false, 1, 1);
  EXPECT_FALSE(offer().acitionSellTimes);
  EXPECT_EQ(Value(), "");
  EXPECT_EQ(At("Offer/Items").childCount(), 0);
}

TEST_F(Offers, AFirstRechargePackTurnsRegularAndStaysOnSaleForItsNextPurchaseAtTheRegularLevel) {
  offer().SetDiamdData(true, true, 2);
  offer().CostMoneyToBuyDiamd();
  Settle();
  // Nothing was taken between the fill and the purchase, so this list covers the events of both,
  // in order.
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer first recharge", "offer token ready", "offer regular"));
  offer().CostMoneyToBuyDiamd();
  Settle();
  // The two purchases are booked under different levels, one unit each. If both went to the same
  // level, one of these would be 2 and the other 0.
  EXPECT_EQ(Bought(PurchaseType::Diamond, 2), 1);
  EXPECT_EQ(Bought(PurchaseType::Diamond, 8), 1);
  EXPECT_FALSE(offer().hasBeSell);
}

TEST_F(Offers, AnAdProductIsBoughtAfterTheAdAndWithoutOneForTheAdFreeCard) {
  const std::uint32_t clip = ProductId("Clip");
  // An id of 0 means the product was not found, and the rounds below would then test nothing.
  ASSERT_NE(clip, 0u);
  // The first round has no ad-free card and the second buys one before it starts. Both must end
  // with the same diamonds and the same notes.
  for (const bool isAdFree : {false, true}) {
    if (isAdFree) {
      MiniPurchaseManager::instance()->BuyPurchaseToHaveLevel(PurchaseType::AdvertisingFreeCard, 0);
      Settle();
      // Without the card, the second round would merely repeat the first, so the test stops here
      // if the purchase failed.
      ASSERT_TRUE(
          MiniPurchaseManager::instance()->QueryPurchaseItemFormMiniManager(PurchaseType::AdvertisingFreeCard, 0));
      Close(outer());
    }
    offer().SetDaliyProductData(false, 0, false, std::nullopt, clip, UserCurrencyType::Ad);
    // Read after the card was bought, so that only the product's 25 diamonds are counted.
    const int diamonds = shop->diamonds;
    offer().CostGetRewardBuyLevel();
    // A longer wait than usual, as it has to cover the ad as well as the service's answer.
    Settle(10);
    EXPECT_EQ(shop->diamonds - diamonds, 25) << isAdFree;
    EXPECT_FALSE(At("Offer/Wait").activeSelf()) << isAdFree;
    EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer on sale", "offer sold")) << isAdFree;
  }
}

TEST_F(Offers, ARefusedFreeProductStaysOnSale) {
  const std::uint32_t sample = ProductId("Sample");
  // The same product is set and bought twice. Setting it again puts the offer back on sale, but
  // the service has already given the day's one, so the last note remains the one from the fill.
  for (const char* sold : {"offer sold", "offer on sale"}) {
    offer().SetDaliyProductData(false, 0, false, std::nullopt, sample, UserCurrencyType::Free);
    offer().CostGetRewardBuyLevel();
    Settle();
    EXPECT_EQ(test::Notes::Take("offer").back(), sold) << "the second is refused: one a day";
    EXPECT_FALSE(At("Offer/Wait").activeSelf());
    Close(outer());
  }
  EXPECT_FALSE(outer().object().activeSelf()) << "a refusal shows no empty popup";
}

TEST_F(Offers, AGoldBankBelowItsThresholdIsNotSold) {
  offer().CostMoneyToBuyGoldBank();
  Settle();
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer refused"));
  // The 0 is a real answer from the ledger, as a query without a result would give -1.
  EXPECT_EQ(Bought(PurchaseType::GoldBank, 0), 0);

  Grant(UserRewardType::Gold, 1000, "Coins");
  offer().CostMoneyToBuyGoldBank();
  Settle();
  EXPECT_EQ(Bought(PurchaseType::GoldBank, 0), 1) << "the day's gold has reached it";
  EXPECT_THAT(Cells(outer()), ElementsAre(testing::EndsWith(" 500")));
}

TEST_F(Offers, ADiamondsForGoldProductNeverSellsOut) {
  Grant(UserRewardType::Diamond, 50, "Gems");
  // The grant raises the diamonds held by the service, and this line sets the shop's own number to
  // match. The dialog looks at the second, the purchase needs the first.
  shop->diamonds = 50;
  const std::uint32_t purse = ProductId("Purse");
  offer().SetDiamondBuyGoldData(false, 10, Two(), purse, UserCurrencyType::Diamond);
  EXPECT_EQ(At("Offer/Items").childCount(), 0) << "only the confirm dialog shows them";
  // For this product the call buys nothing yet: it fills the confirm dialog with the two items.
  // The purchase is made by GetReward().
  offer().CostGetRewardBuyLevel();
  EXPECT_EQ(At("Confirm/Cells").childCount(), 2);
  confirm().GetReward();
  Settle();
  EXPECT_EQ(shop->diamonds, 40);
  EXPECT_THAT(quests, ElementsAre(fmt::format("{} 10", static_cast<int>(UserQuest::Type::DiamondsToUse))));
  // The only note is the one that opened the dialog. Neither side reports a sale and the sold flag
  // stays false, so the offer can be bought again.
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer confirm"));
  EXPECT_THAT(test::Notes::Take("confirm"), IsEmpty());
  EXPECT_FALSE(offer().hasBeSell);
}

TEST_F(Offers, TheConfirmDialogChecksTheMirrorsAndReportsARefusal) {
  const std::uint32_t bundle = ProductId("Bundle");
  offer().SetDaliyProductData(false, 30, false, Two(), bundle, UserCurrencyType::Gold);
  // The price is 30, so 20 in the lobby is too little and the dialog refuses with its gold note.
  lobby().set_gold(20);
  offer().CostGetRewardBuyLevel();
  confirm().GetReward();
  Settle();
  EXPECT_THAT(test::Notes::Take("confirm"), ElementsAre("confirm gold short"));

  lobby().set_gold(100);  // the service holds less
  confirm().GetReward();
  Settle();
  // This time the lobby's 100 passes the dialog's check and the service refuses. The refusal is
  // logged as an error, and the gold, the quest progress and the waiting sign must be as if
  // nothing had been tried.
  EXPECT_THAT(test::TakeErrors("购买失败"), ElementsAre("购买失败"));
  EXPECT_EQ(lobby().gold(), 100);
  EXPECT_THAT(quests, IsEmpty());
  EXPECT_FALSE(At("Confirm/Wait").activeSelf());

  // Now the service can pay too, so the third try succeeds: the lobby goes from 100 to 70, and the
  // 30 spent count for the quest.
  Grant(UserRewardType::Gold, 100, "Coins");
  const int scrolls = At("Roles").Get<Mini_RoleManager>()->GetUItemCount("Scroll");
  confirm().GetReward();
  Settle();
  EXPECT_EQ(lobby().gold(), 70);
  EXPECT_THAT(quests, ElementsAre(fmt::format("{} 30", static_cast<int>(UserQuest::Type::GoldsToUse))));
  EXPECT_THAT(test::Notes::Take("confirm"), ElementsAre("confirm bought"));
  EXPECT_TRUE(offer().hasBeSell);
  EXPECT_EQ(At("Roles").Get<Mini_RoleManager>()->GetUItemCount("Scroll"), scrolls + 1) << "the product's reward";
}

TEST_F(Offers, APrivilegeCardCollectsItsDailyTokenOnceADay) {
  // Filled as a card not yet owned: it is on sale and has no daily token to collect.
  offer().SetPrivilegeCardData(PurchaseType::MonthlyCard, true, false, std::nullopt, 0, 0, false);
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer on sale", "offer no token"));
  offer().CostMoneyToBuyPrivilegeCard();
  Settle();
  test::Notes::Take();
  EXPECT_TRUE(MiniPurchaseManager::instance()->QueryPurchaseItemFormMiniManager(PurchaseType::MonthlyCard, 0));
  EXPECT_EQ(shop->diamonds, 300);

  // The offer is filled again as an owned card with a token of 30, which is also the number shown.
  offer().SetPrivilegeCardData(PurchaseType::MonthlyCard, true, true, std::nullopt, 0, 30, true);
  Settle();
  EXPECT_EQ(Value(), "30");
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer sold", "offer token ready"));
  offer().GetDaliyTokenReward();
  Settle();
  EXPECT_EQ(shop->diamonds, 330);
  EXPECT_THAT(test::Notes::Take("offer"), ElementsAre("offer token collected"));
  // The first collection took the diamonds from 300 to 330. The second on the same day must add
  // nothing.
  offer().GetDaliyTokenReward();
  Settle();
  EXPECT_EQ(shop->diamonds, 330);
}

TEST_F(Offers, TheFirstChargeCardShowsItsDaysAndBuysWithItsButton) {
  MiniPurchaseManager& paid = *MiniPurchaseManager::instance();
  auto& card = *At("Paid/FirstCharge").Get<MiniStoreFirstChangeCostStyle>();
  paid.CheckCreateFirstChange();
  Settle();
  EXPECT_THAT(test::Notes::Take("first"), ElementsAre("first on sale", "first on sale"));
  EXPECT_EQ(At("Paid/FirstCharge/Day1").childCount(), 1);
  EXPECT_EQ(At("Paid/FirstCharge/Day2").childCount(), 1);

  // Read before the purchase, so that the later difference holds just the gold of the first day.
  const int gold = Gold();
  card.BuyFirstChange();
  Settle(10);
  EXPECT_TRUE(paid.QueryPurchaseItemFormMiniManager(PurchaseType::FirstCharge, 0));
  EXPECT_EQ(shop->diamonds, 60);
  // A superset check, because other events of the card may fire as well and their order does not
  // matter here.
  EXPECT_THAT(test::Notes::Take("first"), testing::IsSupersetOf({"first sold", "first day 1 collected"}));
  Close(outer());
  // Gold from a popup is credited by icons that fly after the close, so it needs time to arrive.
  // The exact 11 would catch a token credited twice.
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 11) << "the first day's token, once";
}

TEST_F(Offers, TheConfirmDialogShowsOnlyTheLastProductsItems) {
  // The dialog is filled twice without being confirmed. If the first product's cells stayed, there
  // would be 2 + 1 = 3 instead of 1.
  confirm().SetData(UserCurrencyType::Gold, 1, 5, Two(), &offer());
  confirm().SetData(UserCurrencyType::Diamond, 2, 9,
                    MiniStoreCostBuyStyle::ItemsOf({{"Cap", UserRewardType::Accessory, 1}}), &offer());
  engine.Step();
  EXPECT_EQ(At("Confirm/Cells").childCount(), 1);
  EXPECT_EQ(At("Confirm/Cells").child(0).name(), "Weapon");
  EXPECT_EQ(At("Confirm/Cost").Get<engine::ui::Text>()->text(), "9");
}

}  // namespace
}  // namespace Kestrova
