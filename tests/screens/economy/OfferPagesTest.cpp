/*
 * Checks the shop pages that turn the player's purchase records into offer cards. Buy writes
 * purchases straight to the ledger, past the pages, while Item and Diamonds read the service's
 * view of them. A test then creates a page, lets it settle, and compares the cards with what was
 * logged and noted on the way. LogIn has to come before these helpers are used, because Buy and
 * Diamonds take the user ID from the login manager. Several tests create a page twice to show that
 * it is built once.
 */
#include "engine/scene/SceneObject.h"
#include "playerdata/IPurchaseData.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/ShopScreen.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class OfferPages : public ShopScreen {
 protected:
  /// Records purchases in the ledger, as a money purchase does.
  void Buy(PurchaseType type, int level, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The callback writes to this round's variable, so the round waits for the answer before it
      // ends. Purchases are thus recorded one after another.
      bool isDone = false;
      shop->StartTask(IPurchaseData::instance()->Buy(*LoginManager::userID(), type, level,
                                                     [&](std::optional<std::int64_t>) { isDone = true; }));
      ASSERT_TRUE(game.StepUntil([&] { return isDone; }, 5));
    }
  }

  IUserData::PurchaseItems Item(PurchaseType type, int level) {
    return Ask<IUserData::PurchaseItems>(
        [=](IUserData& service, auto done) { return service.QueryPurchaseItems(type, level, done); });
  }

  // Asks the service for the total instead of reading a figure on the shop, so it includes what a
  // page has just collected.
  int Diamonds() {
    return Ask<IUserData::Purchases>(
               [](IUserData& service, auto done) { return service.QueryPurchases(*LoginManager::userID(), done); })
        .diamond;
  }
};

TEST_F(OfferPages, PrivilegeCardsWaitForAdvertsAndCollectWhatWasBought) {
  Open();
  LogIn();
  // With adverts off nothing is built, and the call must not count as building the page: the calls
  // further down still have to produce it.
  shop->CreateCardPrivilege();
  Settle();
  EXPECT_TRUE(Cards("Shop/Offers/Privileges").empty()) << "no privilege cards without adverts";

  // Bought twice and collected once: one unit waits.
  Buy(PurchaseType::MonthlyCard, 0, 2);
  Ask<UserRewards>(
      [](IUserData& service, auto done) { return service.CollectPurchaseItem(PurchaseType::MonthlyCard, 0, done); });
  // Makes sure that a unit is waiting, 2 bought less 1 collected, so that the page has something
  // to collect.
  ASSERT_EQ(Item(PurchaseType::MonthlyCard, 0).status, IUserData::PurchaseItems::Status::Purchased);
  // Read after the first unit was collected, so the rise of 300 checked below belongs to the
  // second one alone.
  const int before = Diamonds();
  test::Notes::Take();

  shop->useAds = true;
  shop->CreateCardPrivilege();
  // Repeated before anything settles, so the second call meets a page that is still being built.
  shop->CreateCardPrivilege();
  Settle();
  EXPECT_THAT(test::TakeErrors("MonthlyCard"), ElementsAre("MonthlyCard  0  Purchased", "Card MonthlyCard  True"));
  const auto cards = Cards("Shop/Offers/Privileges");
  ASSERT_EQ(cards.size(), 1u) << "the page is built once";
  EXPECT_EQ(cards[0]->cardType, PurchaseType::MonthlyCard);
  EXPECT_EQ(cards[0]->object().Find("Face")->childCount(), 1) << "its display";
  // With the last unit collected, the status moves from Purchased to Valid.
  EXPECT_EQ(Item(PurchaseType::MonthlyCard, 0).status, IUserData::PurchaseItems::Status::Valid);
  EXPECT_EQ(Diamonds(), before + 300);
  const Texts notes = test::Notes::Take();
  EXPECT_THAT(notes, testing::Contains("on sale"));
  EXPECT_THAT(notes, testing::Not(testing::Contains("no tokens"))) << "an active card reads its daily tokens";
  test::TakeErrors("Card");
}

TEST_F(OfferPages, DiamondPacksShowTheirFirstFormUntilBought) {
  Open();
  LogIn();
  // Bought before the page is created, because the page picks each pack's form from the record.
  // Pack 1 has level 1 in its first form and level 7 in its regular one, so its card shows 7,
  // while pack 0 keeps its first form.
  Buy(PurchaseType::Diamond, 1);
  test::Notes::Take();
  shop->CreateRechargeDiamdStylePrefab();
  shop->CreateRechargeDiamdStylePrefab();
  Settle();
  const auto cards = Cards("Shop/Offers/Packs");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->levelValue, 0);
  EXPECT_TRUE(cards[0]->isFirstRecha);
  EXPECT_EQ(cards[1]->levelValue, 7);
  EXPECT_FALSE(cards[1]->isFirstRecha);
  EXPECT_EQ(test::Notes::Take(), (Texts{"first recharge", "regular recharge"}));
  // The bought pack's two forms are both checked for rewards left to collect.
  EXPECT_THAT(test::TakeErrors("Diamond"),
              testing::UnorderedElementsAre("Diamond  1  Purchased", "Diamond  7  Invalid"));
  EXPECT_EQ(Diamonds(), 10) << "the bought pack was collected";
}

TEST_F(OfferPages, TodaysProductsSplitIntoDailyAndRepeatableCards) {
  Open();
  LogIn();
  const auto products = Ask<std::vector<UserProduct>>(
      [](IUserData& service, auto done) { return service.QueryProducts(*LoginManager::userID(), done); });
  // These two checks keep the test from passing on nothing: without Bundle no card would need a
  // display, and without a Day product the daily list would be empty on both sides.
  ASSERT_TRUE(std::ranges::any_of(products, [](const UserProduct& p) { return p.name == "Bundle"; }));
  ASSERT_TRUE(
      std::ranges::any_of(products, [](const UserProduct& p) { return p.productType == UserProduct::Type::Day; }));
  shop->CheckCreateDailyProduct();
  shop->CheckCreateDailyProduct();
  Settle();

  Texts daily, repeatable, shownDaily, shownRepeatable;
  // The conditional yields one of the two lists itself, not a copy, so the push goes into the
  // chosen one. Building the expected lists from the service's answer ties the test to no
  // particular products.
  for (const UserProduct& product : products)
    (product.productType == UserProduct::Type::Day ? daily : repeatable)
        .push_back(fmt::format("{} {}", product.id, product.price));
  for (const auto* card : Cards("Shop/Offers/Daily"))
    shownDaily.push_back(fmt::format("{} {}", card->productId, card->costValue));
  for (const auto* card : Cards("Shop/Offers/ForGold")) {
    shownRepeatable.push_back(fmt::format("{} {}", card->productId, card->costValue));
    // Only Bundle has a display in the content tables; it goes into its own card.
    const bool isBundle = products.at(card->productId - 1).name == "Bundle";
    // Product IDs count from 1 and the vector from 0, so the card of product 3 looks at index 2.
    EXPECT_EQ(card->object().Find("Face")->childCount(), isBundle ? 1 : 0) << card->productId;
  }
  // Compares order as well as content, and a page built twice would show each product twice.
  EXPECT_EQ(shownDaily, daily);
  EXPECT_EQ(shownRepeatable, repeatable);
}

TEST_F(OfferPages, LevelPackagesOfferOnlyWhatWasNotBought) {
  Open();
  // The text starts with a comma because it is placed after the "_style: Level" field inside the
  // lobby manager's braces.
  LogIn(", _levels: [{name: Meadow, title: Meadow}]");
  // The page makes its offers from the lobby's levels, so the test first confirms that the one
  // level has arrived as index 0.
  ASSERT_EQ(LoginManager::instance()->levelIndices(), (std::vector<int>{0}));
  ASSERT_TRUE(shop->levelIndicesActive);
  // Drops the notes made while opening, so that the single "on sale" at the end comes from this
  // page.
  test::Notes::Take();
  shop->CreateLevelPackage();
  Settle();
  // A package that was never bought is reported as Invalid, and it is the one that gets a card.
  EXPECT_THAT(test::TakeErrors("Level"), ElementsAre("Level  0  Invalid"));
  auto cards = Cards("Shop/Offers/Packages");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->lastSellTimesValue, 3);
  EXPECT_EQ(cards[0]->valueText->text(), "3") << "purchases left";
  EXPECT_EQ(cards[0]->object().Find("Face")->childCount(), 1) << "its display";
  EXPECT_THAT(test::Notes::Take(), ElementsAre("on sale"));
}

TEST_F(OfferPages, ABoughtLevelPackageIsCollectedAndNotOfferedAgain) {
  Open();
  LogIn(", _levels: [{name: Meadow, title: Meadow}]");
  Buy(PurchaseType::Level, 0, 2);
  Ask<UserRewards>(
      [](IUserData& service, auto done) { return service.CollectPurchaseItem(PurchaseType::Level, 0, done); });
  // One of the two units is already collected here, so the 80 diamonds gained later are for the
  // remaining one. The page collects it even though it shows no card for that level.
  const int before = Diamonds();
  shop->CreateLevelPackage();
  Settle();
  EXPECT_THAT(test::TakeErrors("Level"), ElementsAre("Level  0  Purchased"));
  EXPECT_TRUE(Cards("Shop/Offers/Packages").empty());
  EXPECT_EQ(Diamonds(), before + 80);
}

}  // namespace
}  // namespace Kestrova
