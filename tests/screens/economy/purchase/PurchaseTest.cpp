/*
 * Checks how the paid-items manager sells, collects and times its offers, on the menu that
 * RewardMenu builds. The tests move the fixture's clock `now`, the lobby's gold or the stored
 * refresh date, step the engine so that tasks and updates run, and then read the popup's cells,
 * the scene's texts and the notes left by scene events. Purchases are recorded in the player-data
 * ledger and collected from there, while the gold bank fills from rises of the lobby's gold. A
 * test that uses Buy has to log in first, because Buy dereferences the user's id.
 */
#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "playerdata/IPurchaseData.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PaidItems : public RewardMenu {
 protected:
  // The base menu already holds `Paid`, so no children are added; only the purchase tables are
  // replaced.
  PaidItems() : RewardMenu("", kNamedPaidItems) {}

  MiniPurchaseManager& paid() const { return *At("Paid").Get<MiniPurchaseManager>(); }
  std::string Countdown() const { return At("Paid/Countdown").Get<engine::ui::Text>()->text(); }
  static LoginManager& lobby() { return *LoginManager::instance(); }
  float Bar() const { return At("Paid/Bar").Get<Nerq::UI::Progressbar>()->value(); }

  /// Records a purchase in the ledger, as a payment elsewhere would.
  void Buy(PurchaseType type, int level) {
    IPurchaseData& ledger = *IPurchaseData::instance();
    // The manager merely hosts the task and the ledger's answer is dropped. Its own buying path is
    // not taken, so no popup opens and the unit stays uncollected.
    paid().StartTask(ledger.Buy(*LoginManager::userID(), type, level, [](std::optional<std::int64_t>) {}));
    Settle(2);
  }
  // Collects one unit through the service without telling the manager, so its rewards are not
  // shown.
  void CollectDirectly(PurchaseType type, int level) {
    paid().StartTask(IUserData::instance()->CollectPurchaseItem(type, level, [](UserRewards) {}));
    Settle(2);
  }
  /// Midnight of the fixture's day, local time, plus seconds.
  std::int64_t Today(std::int64_t seconds) const { return now - now % 86'400 + seconds; }
};

// Two units are bought and one is collected behind the manager's back, which leaves one. The next
// query has to grant exactly that one: 300 gems, not 600.
TEST_F(PaidItems, AUnitBoughtButNotCollectedIsCollectedAtTheNextStartAndShown) {
  LogIn();
  Buy(PurchaseType::MonthlyCard, 0);
  Buy(PurchaseType::MonthlyCard, 0);
  CollectDirectly(PurchaseType::MonthlyCard, 0);
  EXPECT_FALSE(outer().object().activeSelf());

  paid().QueryPurchasItem({});
  Settle();
  EXPECT_TRUE(paid().QueryPurchaseItemFormMiniManager(PurchaseType::MonthlyCard, 0));
  EXPECT_TRUE(outer().object().activeSelf());
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Gem 300"));
  EXPECT_EQ(shop->diamonds, 300);
  EXPECT_FALSE(At("Paid/Wait").activeSelf());
}

// Level 0 grants 60 gems, and its token with exp 0 adds 11 coins to the same popup. The token with
// exp 1, worth 12 coins, must not come along yet.
TEST_F(PaidItems, BuyingAFirstChargeOfferOwnsItsLevelOnlyAndCollectsItsFirstToken) {
  LogIn();
  paid().BuyPurchaseToFirstCharge(0);
  Settle(10);
  const struct {
    PurchaseType type;
    int level;
    bool isOwned;
  } cases[] = {{PurchaseType::FirstCharge, 0, true},
               {PurchaseType::FirstCharge, 1, false},
               {PurchaseType::FirstCharge, 3, false},
               {PurchaseType::MonthlyCard, 0, false},
               {PurchaseType::Energy, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(paid().QueryPurchaseItemFormMiniManager(c.type, c.level), c.isOwned) << c.level;
  }
  EXPECT_EQ(shop->diamonds, 60);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Gem 60", "Plain:Coin 11")) << "the day's token joins the offer";
  EXPECT_THAT(test::Notes::Take("first"), testing::Contains("first day 1 collected"));
  // Read before closing, because the coins reach the lobby only after the popup has gone. The
  // second of frames gives them time to arrive.
  const int gold = Gold();
  Close(outer());
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 11);
}

TEST_F(PaidItems, AFirstChargeOfferWithoutACardInTheSceneStillCollectsItsFirstToken) {
  LogIn();
  paid().BuyPurchaseToFirstCharge(1);
  Settle(10);
  EXPECT_TRUE(paid().QueryPurchaseItemFormMiniManager(PurchaseType::FirstCharge, 1));
  EXPECT_FALSE(paid().QueryPurchaseItemFormMiniManager(PurchaseType::FirstCharge, 0));
  EXPECT_EQ(shop->diamonds, 120);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Gem 120", "Plain:Coin 21"));
  EXPECT_THAT(test::Notes::Take("first"), IsEmpty()) << "the scene's card is level 0's";
  const int gold = Gold();
  Close(outer());
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 21);
}

// Nothing was bought, so there is no unit to collect. The wait cover still has to go, or the
// screen would stay covered, and the item must not count as owned.
TEST_F(PaidItems, ARefusedCollectLogsAndOnlyHidesTheWait) {
  LogIn();
  paid().CollectRewardsItem(PurchaseType::MonthlyCard, 0);
  Settle();
  EXPECT_THAT(test::TakeErrors("null"), ElementsAre("null"));
  EXPECT_FALSE(At("Paid/Wait").activeSelf());
  EXPECT_FALSE(outer().object().activeSelf());
  EXPECT_FALSE(paid().QueryPurchaseItemFormMiniManager(PurchaseType::MonthlyCard, 0));
}

TEST_F(PaidItems, TheCountdownRunsToTheRefreshHourOfTomorrow) {
  // The target is tomorrow's midnight plus the refresh hour. At 01:30 (5400 s) that is 22:30:00
  // away for hour 0 and 28:30:00 for hour 6, so the hours run past 24 instead of wrapping.
  const struct {
    std::int64_t secondsIntoDay;
    int hour;
    const char* shown;
  } cases[] = {{5400, 0, "22:30:00"}, {5400, 6, "28:30:00"}, {86'399, 0, "00:00:01"}};
  for (const auto& c : cases) {
    // Today() is worked out from `now` itself. Each offset is below 86,400, so the cases stay on
    // one day and share its midnight.
    now = Today(c.secondsIntoDay);
    paid().nextDayAddHourGoldBank = c.hour;
    engine.Step();
    EXPECT_EQ(Countdown(), c.shown) << c.secondsIntoDay << " " << c.hour;
  }
  engine::ui::Text& text = *At("Paid/Countdown").Get<engine::ui::Text>();
  MiniPurchaseManager::UpdateTimeText(100 * 3600, &text);
  EXPECT_EQ(text.text(), "100:00:00");
}

TEST_F(PaidItems, AStoredRefreshThatHasPassedPutsTheBankOnSaleOnceAndMovesToTomorrow) {
  // It is 01:30 and the stored refresh was due at 01:00. Three frames must still give a single
  // sale, since the stored date moves on to the coming midnight and nothing is due after that.
  now = Today(5400);
  engine::Get<engine::Preferences>().SetString(MiniPurchaseManager::kGoldBankKey,
                                               engine::DateTime::FromUnixSeconds(Today(3600)).ToText());
  // Drops the notes of the scene's start, so that only those of the steps below are counted.
  test::Notes::Take();
  engine.Step(3);
  EXPECT_THAT(test::TakeErrors("更新"), ElementsAre("更新"));
  EXPECT_THAT(test::Notes::Take("bank on sale"), ElementsAre("bank on sale"));
  EXPECT_EQ(engine::Get<engine::Preferences>().GetString(MiniPurchaseManager::kGoldBankKey),
            engine::DateTime::FromUnixSeconds(Today(86'400)).ToText());
}

TEST_F(PaidItems, AStoredRefreshThatDoesNotReadAsADateIsReplacedWithoutARefresh) {
  now = Today(5400);
  // Text that is no date cannot tell whether a refresh was missed. It is overwritten with the
  // coming midnight, without a sale or a log line.
  engine::Get<engine::Preferences>().SetString(MiniPurchaseManager::kGoldBankKey, "soon");
  test::Notes::Take();
  engine.Step(3);
  EXPECT_TRUE(test::TakeErrors("更新").empty());
  EXPECT_THAT(test::Notes::Take("bank on sale"), IsEmpty());
  EXPECT_EQ(engine::Get<engine::Preferences>().GetString(MiniPurchaseManager::kGoldBankKey),
            engine::DateTime::FromUnixSeconds(Today(86'400)).ToText());
}

TEST_F(PaidItems, ABankBoughtOnAnEarlierDayIsOnSaleAtTheNextStart) {
  LogIn();
  Grant(UserRewardType::Gold, 1000, "Coins");
  Buy(PurchaseType::GoldBank, 0);
  CollectDirectly(PurchaseType::GoldBank, 0);
  const struct {
    std::int64_t later;
    const char* shown;
  } cases[] = {{60, "bank sold"}, {86'400, "bank on sale"}};
  // The fixture's clock starts at noon, so 60 seconds later is still the day of the purchase and
  // 86,400 seconds later is the next one. Both cases count from this moment, not from each other.
  const std::int64_t bought = now;
  for (const auto& c : cases) {
    now = bought + c.later;
    test::Notes::Take();
    paid().QueryPurchasItem({});
    Settle();
    EXPECT_THAT(test::Notes::Take("bank "), testing::Contains(c.shown)) << c.later;
    // A stored refresh that passes logs this line, as tested above. It is taken without a check
    // because only the bank's card matters here.
    test::TakeErrors("更新");
  }
}

TEST_F(PaidItems, TheBankKeepsOnlyRisesOfTheLobbysGold) {
  LogIn();
  const int start = paid().goldValue;
  // The fall from +150 to +120 adds nothing but becomes the new base, so the step to +130 banks 10
  // more and the total is 160. Gold() is read for the whole table before the first step changes
  // it.
  const struct {
    int gold, banked;
  } steps[] = {{Gold() + 100, 100}, {Gold() + 150, 150}, {Gold() + 120, 150}, {Gold() + 130, 160}};
  for (const auto& step : steps) {
    lobby().set_gold(step.gold);
    engine.Step();
    EXPECT_EQ(paid().goldValue - start, step.banked) << step.gold;
  }
  EXPECT_EQ(At("Paid/Bank/Value").Get<engine::ui::Text>()->text(), fmt::format("{}/1000", start + 160));
}

TEST_F(PaidItems, TheBanksOwnGoldIsNotBankedAgainAfterItWasBought) {
  LogIn();
  lobby().set_gold(1000);
  engine.Step();
  // The 500 gold paid out will reach the lobby as rises, which must not be banked. The rise of 400
  // to 1400 is covered whole and leaves 100 of the 500; of the next rise of 200, that 100 is
  // skipped and the other 100 is banked.
  paid().BuyGoldBankUpdate(std::vector<UserReward>{{"Coins", 1, UserRewardType::Gold, 500}});
  EXPECT_EQ(At("Paid/Bank/Value").Get<engine::ui::Text>()->text(), "0/1000");
  lobby().set_gold(1400);
  engine.Step();
  EXPECT_EQ(paid().goldValue, 0);
  lobby().set_gold(1600);
  engine.Step();
  EXPECT_EQ(paid().goldValue, 100);
}

TEST_F(PaidItems, ABankIsHeldAtItsCap) {
  LogIn();
  // A rise of 30 on top of 90 would make 120, so the bank stops at 100 and the bar is full.
  paid().goldValue = 90;
  paid().maxGoldValue = 100;
  test::Notes::Take();
  lobby().set_gold(Gold() + 30);
  engine.Step();
  EXPECT_EQ(paid().goldValue, 100);
  EXPECT_THAT(test::Notes::Take("bank"), ElementsAre("bank at cap"));
  EXPECT_EQ(Bar(), 1.0f);

  // With a cap of 0 the filled share has no quotient. The bar has to show 0, although an empty
  // bank still counts as being at its cap.
  paid().maxGoldValue = 0;
  paid().BuyGoldBankUpdate({});
  EXPECT_EQ(Bar(), 0.0f) << "a bank without a cap shows empty";
  EXPECT_THAT(test::Notes::Take("bank"), ElementsAre("bank at cap"));
}

}  // namespace
}  // namespace Kestrova
