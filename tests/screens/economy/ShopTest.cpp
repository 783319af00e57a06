/*
 * Drives the shop as a player would, by logging in, pressing draw buttons and opening details, and
 * checks both what is shown and what is charged. Keys and diamonds exist twice, in the service and
 * as mirrors in the shop, and many tests set these apart on purpose to see which one decides.
 * Draws are answered over several frames, so each press is followed by Settle before results are
 * read. The Take functions empty what they return, and a call whose result is ignored marks the
 * point from which the next check counts.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "playerdata/stored/Saved.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/economy/shop/MiniStoreLoginDetialParentStyle.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/ShopScreen.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Five keys against Silver's price of 100 show every label at once: one draw costs 100 and ten
// cost 1000, the single button reads "5/1", and the multi button reads "5/5" because it draws as
// many times as there are keys, up to ten.
TEST_F(ShopScreen, StartMakesAPanelPerDesignedPoolWithItsPricesAndKeys) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 5, "Silver");
  Grant(UserRewardType::Diamond, 300);
  LogIn();

  ASSERT_EQ(shop->currentStoreStyleList.size(), 2u) << "the service's Gold pool has no design record";
  MiniStoreLoginStyle& silver = *Panel("Silver");
  EXPECT_EQ(TextOf(silver.object(), "Title"), "Silver chest");
  EXPECT_EQ(TextOf(silver.object(), "OnePrice"), "100");
  EXPECT_EQ(TextOf(silver.object(), "TenPrice"), "1000");
  EXPECT_EQ(TextOf(silver.object(), "OneKeys"), "5/1");
  EXPECT_EQ(TextOf(silver.object(), "TenKeys"), "5/5");
  EXPECT_EQ(TextOf(silver.object(), "TenDraws"), "5");
  EXPECT_EQ(silver.object().Find("Display")->childCount(), 1) << "the pool's display is placed in its panel";
  EXPECT_EQ(Panel("Bronze")->GetPoolKeyNum(), 0);
  // One key picture for up to ten keys, none without keys.
  EXPECT_TRUE(silver.object().Find("OneKey")->activeSelf());
  EXPECT_FALSE(silver.object().Find("TenKey")->activeSelf());
  EXPECT_FALSE(Panel("Bronze")->object().Find("OneKey")->activeSelf());
  EXPECT_FALSE(Panel("Bronze")->object().Find("TenKey")->activeSelf());
  EXPECT_EQ(TextOf(*menu, "Shop/Diamonds"), "300");
  EXPECT_EQ(shop->diamondNum(), 300);
  EXPECT_FALSE(IsLoading());
  // "red on" comes from Silver with its keys and "red off" from Bronze without any. The shop's own
  // mark is on as soon as one pool has keys.
  EXPECT_THAT(test::Notes::Take(), IsSupersetOf({"red on", "red off", "shop red on", "no advert"}));

  // The role cache's first-time chain may go on; a player still in the guide has no shop tutorial due.
  IRoleStore* store = FindNeighbour<IRoleStore>();
  ASSERT_EQ(store, shop);
  EXPECT_TRUE(store->GetStoreCanCheck());
  // Ready for checking and having a tutorial to show are separate answers: the shop reports ready
  // here, yet the event raises nothing.
  store->FirstStoreUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("first visit")));
}

// The unlocked level is set before LogIn so that the player counts as past the guide; without it
// the event would stay silent, as in the test above.
TEST_F(ShopScreen, TheFirstVisitTutorialIsRaisedOnceUntilTheFirstDraw) {
  Open();
  saved::UnlockedLevel().set_value(1);
  Grant(UserRewardType::PurchasePoolKey, 2, "Silver");
  LogIn();
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("known shop")));
  FindNeighbour<IRoleStore>()->FirstStoreUpdateEvent();
  FindNeighbour<IRoleStore>()->FirstStoreUpdateEvent();
  // The Take above emptied the list, so this exact match covers just the two calls: the second one
  // adds no note.
  EXPECT_THAT(test::Notes::Take(), ElementsAre("first visit"));

  // The draw clears the first-time bit, and the next shop knows it.
  Panel("Silver")->GetChaInOneButton();
  Settle();
  TakeDrawLine();
  // The stored data outlives the scene, so this second menu starts for a player who has already
  // drawn. `shop` and the panels of the first menu are no longer valid from here.
  Open();
  LogIn();
  EXPECT_THAT(test::Notes::Take(), testing::Contains("known shop"));
  FindNeighbour<IRoleStore>()->FirstStoreUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("first visit")));
}

// Mini_UMain names one shop in the scene text. The spawned one is a complete manager of the same
// type, which shows that the lookup follows that reference and does not search the scene by type.
TEST_F(ShopScreen, TheRoleCacheAsksTheMenusOwnShop) {
  Open();
  LogIn();
  test::Spawn("{name: OtherShop, MiniStoreLoginManager: {}}");
  IRoleStore* store = FindNeighbour<IRoleStore>();
  ASSERT_EQ(store, shop) << "a shop that the registry does not name is not asked";
  EXPECT_TRUE(store->GetStoreCanCheck());
  // The fixture's `shop` still holds the old address after this, so only the lookup may be used.
  menu->Find("Shop")->Destroy();
  game.Step();
  EXPECT_EQ(FindNeighbour<IRoleStore>(), nullptr) << "a shop that has gone answers nothing";
}

// The records are cleared after Open has loaded them and before LogIn brings the service's pools,
// so every pool lacks a design. No panel is made, yet the ready state, the 70 diamonds and the
// removal of the wait cover must still happen.
TEST_F(ShopScreen, AShopWithoutPanelsStillReportsItsStateAndDiamonds) {
  Open();
  Grant(UserRewardType::Diamond, 70);
  // Design records that name none of the service's pools.
  shop->storeDic.clear();
  LogIn();
  EXPECT_TRUE(shop->currentStoreStyleList.empty());
  IRoleStore* store = FindNeighbour<IRoleStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->GetStoreCanCheck()) << "the role cache's first-time chain must not wait for ever";
  EXPECT_EQ(shop->diamondNum(), 70);
  EXPECT_EQ(TextOf(*menu, "Shop/Diamonds"), "70");
  EXPECT_FALSE(IsLoading());
}

// Sets the panel's count directly, without the service, to check the labels at the edges. With no
// keys nothing is written, with one key only the single button counts by keys, and from ten
// upwards the multi button stops at ten: 12 keys read "12/10" and "10" draws.
TEST_F(ShopScreen, KeyCountsShowOnBothButtons) {
  Open();
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  // Drops the notes of the login, since the cases below compare the complete list.
  test::Notes::Take();
  const struct {
    int keys;
    const char *one, *several, *draws;
    Texts notes;
  } cases[] = {
      {0, "", "", "", {"red off", "one not by keys", "several not by keys"}},
      {1, "1/1", "", "", {"red on", "one by keys", "several not by keys"}},
      {5, "5/1", "5/5", "5", {"red on", "one by keys", "several by keys"}},
      {12, "12/1", "12/10", "10", {"red on", "one by keys", "several by keys"}},
  };
  for (const auto& c : cases) {
    // A label that does not apply is left unwritten, not cleared, so the texts are blanked first.
    // Otherwise a value from the previous case could pass for a new one.
    for (const char* name : {"OneKeys", "AgainOneKeys", "TenKeys", "AgainTenKeys", "TenDraws", "AgainTenDraws"})
      panel.object().Find(name)->Get<engine::ui::Text>()->set_text("");
    panel.SetPoolKeyNum(c.keys);
    EXPECT_EQ(TextOf(panel.object(), "OneKeys"), c.one) << c.keys;
    EXPECT_EQ(TextOf(panel.object(), "AgainOneKeys"), c.one) << c.keys;
    EXPECT_EQ(TextOf(panel.object(), "TenKeys"), c.several) << c.keys;
    EXPECT_EQ(TextOf(panel.object(), "AgainTenKeys"), c.several) << c.keys;
    EXPECT_EQ(TextOf(panel.object(), "TenDraws"), c.draws) << c.keys;
    EXPECT_EQ(TextOf(panel.object(), "AgainTenDraws"), c.draws) << c.keys;
    // Compares order as well as content: the red mark comes first, then the single button, then
    // the multi button.
    EXPECT_EQ(test::Notes::Take(), c.notes) << c.keys;
  }
}

// One account is followed through four presses, and each step starts from what the last one left.
// Keys go 12, 2, 0; diamonds stay at 1000 until the third press takes them all; gold grows by 10
// for each draw, from 0 to 100, 120 and 220.
TEST_F(ShopScreen, MultiDrawPaysWithKeysThenDiamondsAndRefusesWhenShort) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 12, "Silver");
  Grant(UserRewardType::Diamond, 1000);
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  EXPECT_FALSE(panel.object().Find("OneKey")->activeSelf()) << "above ten keys only the multi-draw key shows";
  EXPECT_TRUE(panel.object().Find("TenKey")->activeSelf());
  // Starts gold from a known zero so that the sums below are those of the draws alone.
  LoginManager::instance()->set_gold(0);
  TakeQuests();

  // 12 keys: ten draws with keys.
  panel.GetChaInTenButton();
  Settle();
  int cards = TakeDrawLine();
  EXPECT_GT(cards, 0);
  EXPECT_EQ(panel.GetPoolKeyNum(), 2);
  EXPECT_EQ(shop->diamondNum(), 1000);
  EXPECT_EQ(LoginManager::instance()->gold(), 100);
  EXPECT_FALSE(IsLoading());
  Texts quests = TakeQuests();
  EXPECT_THAT(quests, IsSupersetOf<Texts>({"GoldsToGet 100", fmt::format("Purchase {}", cards)}));
  EXPECT_EQ(std::ranges::count(quests, std::string("DiamondsToUse 1000")), 0);

  // 2 keys: two draws with keys; diamonds would still pay two more.
  panel.GetChaInTenButton();
  Settle();
  EXPECT_GT(TakeDrawLine(), 0);
  EXPECT_EQ(panel.GetPoolKeyNum(), 0);
  EXPECT_EQ(LoginManager::instance()->gold(), 120);
  EXPECT_THAT(test::Notes::Take(), IsSupersetOf({"several shown", "several again payable"}));
  TakeQuests();

  // No keys: ten draws for 1000 diamonds, after which the same draw cannot be paid again.
  panel.GetChaInTenButton();
  Settle();
  EXPECT_GT(TakeDrawLine(), 0);
  EXPECT_EQ(shop->diamondNum(), 0);
  EXPECT_THAT(TakeQuests(), IsSupersetOf({"DiamondsToUse 1000", "GoldsToGet 100"}));
  EXPECT_THAT(test::Notes::Take(), IsSupersetOf({"several shown", "several again unpayable"}));

  // Too few of both: the service is not asked.
  panel.GetChaInOneButton();
  Settle();
  // No "Card" line means that no answer arrived, so the panel itself refused on the mirrors. Gold
  // staying at 220 confirms it.
  EXPECT_TRUE(test::TakeErrors("Card").empty());
  EXPECT_THAT(test::Notes::Take(), testing::Contains("cannot pay"));
  EXPECT_EQ(LoginManager::instance()->gold(), 220);
  // Asks the service directly, because the shop's zero is only its mirror and could differ from
  // the account.
  EXPECT_EQ(Ask<IUserData::Purchases>([](IUserData& service, auto done) {
              return service.QueryPurchases(*LoginManager::userID(), done);
            }).diamond,
            0);
}

// Three keys make the multi button draw three times. The collected names are read from the shop's
// cells, so the checks hold whichever cards come out.
TEST_F(ShopScreen, DrawnCardsJoinTheCollectionAndShowOneByOne) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 3, "Silver");
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  panel.GetChaInTenButton();
  Settle();
  EXPECT_GT(TakeDrawLine(), 0);

  // Void is drawn too but is not in the collection's table, so it gets no cell.
  std::vector<std::string> drawn;
  for (const auto& cell : shop->tenGetChaList) drawn.push_back(cell->itemData.targetName);
  EXPECT_FALSE(drawn.empty());
  EXPECT_EQ(std::ranges::count(drawn, std::string("Void")), 0);
  EXPECT_EQ(Results(panel).size(), drawn.size());
  // The first card is already on show when the answer has been handled, so the index points at the
  // second.
  EXPECT_EQ(shop->currentGetChaIndex, 1);
  EXPECT_EQ(panel.getChaStyleItem->childPrefab->name(), drawn.front() + "Big") << "the large display";

  const MiniCarLevelLoginManager& cards = *shop->cardManager;
  // A card's id is above zero only once the player owns it, so this shows that the drawn cards
  // were stored in the collection's records.
  for (const std::string& name : drawn) EXPECT_GT(cards.dataDic.Find(name)->cardData.id, 0u) << name;
  test::Notes::Take();

  // Begins at 1 because card 0 is already shown; each call swaps the large display for the next
  // card's, such as "StormBig" after "FireBig".
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    shop->ShowNextGetChaCard();
    EXPECT_EQ(panel.getChaStyleItem->childPrefab->name(), drawn[i] + "Big");
  }
  // One call past the last card raises the end event. It depends on how many cells were made, not
  // on the button: three draws can leave a single cell when the others were Void, and then it is
  // the end of one.
  shop->ShowNextGetChaCard();
  const char* end = drawn.size() > 1 ? "end of several" : "end of one";
  EXPECT_THAT(test::Notes::Take(), testing::Contains(end));
}

// The account holds exactly the price of one Silver draw, so a wrong charge would show as 0
// diamonds. Gold still rises by the pool's 10, and no quest for spending diamonds may appear,
// whatever its amount.
TEST_F(ShopScreen, AdvertDrawChargesNothingButGivesTheGold) {
  Open("useAds: true");
  Grant(UserRewardType::Diamond, 100);
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  EXPECT_THAT(test::Notes::Take(), testing::Contains("advert offered"));
  LoginManager::instance()->set_gold(0);
  shop->UpdataDimandText(100);
  TakeQuests();

  panel.GetChaInAbsButton();
  Settle();
  EXPECT_GT(TakeDrawLine(), 0);
  EXPECT_EQ(shop->diamondNum(), 100);
  EXPECT_EQ(panel.GetPoolKeyNum(), 0);
  EXPECT_EQ(LoginManager::instance()->gold(), 10);
  const Texts quests = TakeQuests();
  EXPECT_THAT(quests, testing::Contains("GoldsToGet 10"));
  EXPECT_EQ(std::ranges::count_if(quests, [](const std::string& q) { return q.starts_with("DiamondsToUse"); }), 0);
  EXPECT_EQ(Ask<IUserData::Purchases>([](IUserData& service, auto done) {
              return service.QueryPurchases(*LoginManager::userID(), done);
            }).diamond,
            100)
      << "the service takes nothing for it either";
}

// A single key does not make a draw of one on the multi button, while two keys make a draw of two.
// With one key it stays a draw of ten: the key pays for one and diamonds for nine, so 9 x 100 =
// 900 are taken and 100 remain.
TEST_F(ShopScreen, ADrawWithTooFewKeysPaysTheKeysAndDiamondsForTheRest) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 1, "Silver");
  Grant(UserRewardType::Diamond, 1000);
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  TakeQuests();
  panel.GetChaInTenButton();
  Settle();
  EXPECT_GT(TakeDrawLine(), 0);
  EXPECT_EQ(panel.GetPoolKeyNum(), 0);
  EXPECT_EQ(shop->diamondNum(), 100) << "the key and nine draws' diamonds";
  EXPECT_THAT(TakeQuests(), testing::Contains("DiamondsToUse 900"));
  EXPECT_EQ(Ask<IUserData::Purchases>([](IUserData& service, auto done) {
              return service.QueryPurchases(*LoginManager::userID(), done);
            }).diamond,
            100);
}

// Gives Silver a mirror of 4 keys that the service does not know. The refresh must set it to 0,
// not leave it alone just because the answer has no entry for the pool.
TEST_F(ShopScreen, APoolLeftOutOfTheKeysHasNone) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 2, "Bronze");
  LogIn();
  MiniStoreLoginStyle& silver = *Panel("Silver");
  silver.SetPoolKeyNum(4);
  shop->AddKeysEvent("Silver");
  Settle();
  EXPECT_EQ(silver.GetPoolKeyNum(), 0);
  EXPECT_EQ(Panel("Bronze")->GetPoolKeyNum(), 2);
}

// The extra text overrides the $poolType default of the panel template. The key is taken and gold
// and quests are raised as for cards, but no cell is filled. The exact list also shows that no
// diamonds were reported as spent.
TEST_F(ShopScreen, AccessoryPoolChargesTheMirrorsButShowsNoCards) {
  Open("", ", $poolType: Accessory");
  Grant(UserRewardType::PurchasePoolKey, 1, "Silver");
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  TakeQuests();
  panel.GetChaInOneButton();
  Settle();
  const int cards = TakeDrawLine();
  EXPECT_GT(cards, 0);
  EXPECT_TRUE(Results(panel).empty());
  EXPECT_TRUE(shop->tenGetChaList.empty());
  EXPECT_EQ(panel.GetPoolKeyNum(), 0);
  EXPECT_THAT(TakeQuests(), ElementsAre("GoldsToGet 10", fmt::format("Purchase {}", cards)));
}

// The mirror of 500 covers the price of 100, so the panel lets the request through and it is the
// service, with no diamonds, that refuses. It answers zero cards; the mirror is then left as it
// was and the wait cover is removed.
TEST_F(ShopScreen, RefusedDrawChargesNothing) {
  Open();
  LogIn();
  MiniStoreLoginStyle& panel = *Panel("Silver");
  // The mirror believes in diamonds the service does not have.
  shop->UpdataDimandText(500);
  panel.GetChaInOneButton();
  Settle();
  EXPECT_EQ(TakeDrawLine(), 0);
  EXPECT_EQ(shop->diamondNum(), 500);
  EXPECT_FALSE(IsLoading());
  EXPECT_TRUE(Results(panel).empty());
}

// Each state is reported twice to show that a repeated call adds nothing: there is one begin and
// one end, with the draw between them.
TEST_F(ShopScreen, ReportsItsPageAndEachDraw) {
  Open();
  Grant(UserRewardType::PurchasePoolKey, 1, "Silver");
  LogIn();
  test::Notes::Take();
  shop->AnalyticsStore(true);
  shop->AnalyticsStore(true);
  Panel("Silver")->GetChaInOneButton();
  Settle();
  TakeDrawLine();
  shop->AnalyticsStore(false);
  shop->AnalyticsStore(false);
  const Texts notes = test::Notes::Take();
  Texts reported;
  // The panel's events share this list, so only the three kinds of report are kept before order is
  // compared.
  std::ranges::copy_if(notes, std::back_inserter(reported), [](const std::string& note) {
    return note.starts_with("begin ") || note.starts_with("end ") || note.starts_with("action ");
  });
  EXPECT_THAT(reported, ElementsAre("begin StateReward", "action StoreChaSilver 1", "end StateReward"));
}

// Presses the design panel in the scene, not a copy made by the shop, so it has no manager to draw
// through. TakeErrors without a filter returns every line, so the exact match also rules out a
// "Card" line.
TEST_F(ShopScreen, APanelWithoutItsShopDrawsNothing) {
  Open();
  LogIn();
  menu->Find("Shop/Panels/Silver")->Get<MiniStoreLoginStyle>()->GetChaInOneButton();
  Settle();
  EXPECT_THAT(test::TakeErrors(), ElementsAre("MiniStoreloginManagerNullError"));
}

// Other screens know the shop only by its interfaces, so each one must be found from the registry.
// A pool name without a panel is ignored: after "Nowhere" Bronze still shows 0 although the
// service holds 4, and only its own name brings the count over.
TEST_F(ShopScreen, OtherScreensUpdateTheMirrorsThroughTheRegistry) {
  Open();
  LogIn();
  auto* mirrors = FindNeighbour<IStoreMirrors>();
  ASSERT_NE(mirrors, nullptr);
  EXPECT_NE(FindNeighbour<IStoreActionPopup>(), nullptr);
  EXPECT_NE(FindNeighbour<ICardStore>(), nullptr);
  mirrors->UpdataDimandText(42);
  EXPECT_EQ(TextOf(*menu, "Shop/Diamonds"), "42");
  EXPECT_EQ(mirrors->diamondNum(), 42);

  Grant(UserRewardType::PurchasePoolKey, 4, "Bronze");
  mirrors->AddKeysEvent("Nowhere");
  Settle();
  EXPECT_EQ(Panel("Bronze")->GetPoolKeyNum(), 0);
  mirrors->AddKeysEvent("Bronze");
  Settle();
  EXPECT_EQ(Panel("Bronze")->GetPoolKeyNum(), 4);
  EXPECT_EQ(TextOf(Panel("Bronze")->object(), "TenKeys"), "4/4");
  EXPECT_THAT(test::Notes::Take(), testing::Contains("shop red on"));
}

// The grants change the service after login, and the dispatch then passes the same rewards on to
// the shop. Diamonds end at 40 + 50 = 90, so the reward is counted once.
TEST_F(ShopScreen, GrantedKeysAndDiamondsReachTheShopThroughTheRewardDispatch) {
  Open();
  Grant(UserRewardType::Diamond, 40);
  LogIn();
  Grant(UserRewardType::PurchasePoolKey, 3, "Bronze");
  Grant(UserRewardType::Diamond, 50);
  DispatchRewards(
      std::vector<UserReward>{{"Bronze", 2, UserRewardType::PurchasePoolKey, 3}, {"", 1, UserRewardType::Diamond, 50}});
  Settle();
  EXPECT_EQ(Panel("Bronze")->GetPoolKeyNum(), 3);
  EXPECT_EQ(shop->diamondNum(), 90);
  EXPECT_EQ(TextOf(*menu, "Shop/Diamonds"), "90");
}

TEST_F(ShopScreen, DetailPopupListsTheKnownCardsUnderThePoolsHeadings) {
  Open();
  LogIn();
  // Each panel's own control opens its pool's details.
  Panel("Bronze")->object().Find("Details")->Get<engine::ui::Button>()->onClick.Invoke();
  engine::SceneObject& popup = *menu->Find("Shop/Popup");
  EXPECT_EQ(TextOf(popup, "Title"), "In the bronze chest");
  ASSERT_EQ(shop->itemActiveStylePools.size(), 1u);
  // Kept by reference across the next build, to compare addresses and prove that the cell object
  // is used again.
  MiniStoreLoginUserItemStyle& windCell = *shop->itemActiveStylePools.front();

  // Close the popup and show Silver: its headings are Rare and Common (Unknown is no kind), and of its five
  // cards Void is not in the collection and Fire under Epic has no heading of this pool.
  popup.SetActive(false);
  popup.SetActive(true);
  shop->ShowItemDetial(Panel("Silver"));
  EXPECT_EQ(TextOf(popup, "Title"), "In the silver chest");
  std::vector<std::string> headings;
  // Inactive objects are left out by default, so the two heading templates in the popup do not
  // count.
  for (const auto* heading : popup.GetAllInChildren<MiniStoreLoginDetialParentStyle>())
    headings.push_back(heading->text->text());
  EXPECT_THAT(headings, testing::UnorderedElementsAre("Rare cards", "Common cards"));

  ASSERT_EQ(shop->itemActiveStylePools.size(), 4u);
  EXPECT_EQ(shop->itemActiveStylePools.front().get(), &windCell) << "cells are reused";
  // Cells follow the order of Silver's list without Void: 0 is Storm, 1 is Fire, 2 is Wind and 3
  // is the Fire under Epic.
  const auto cell = [&](int i) -> MiniStoreLoginUserItemStyle& { return *shop->itemActiveStylePools.at(i); };
  EXPECT_EQ(cell(0).itemData.targetName, "Storm");
  EXPECT_EQ(TextOf(cell(0).object(), "Chance"), "2.5");
  EXPECT_FALSE(cell(0).childPrefab->Find("Count")->activeSelf()) << "a chance shows no count";
  EXPECT_EQ(cell(0).object().parent()->Get<MiniStoreLoginDetialParentStyle>()->targetTag, "Rare");
  EXPECT_EQ(cell(2).object().parent()->Get<MiniStoreLoginDetialParentStyle>()->targetTag, "Common");
  // The Epic card's cell stays shown as it was.
  EXPECT_TRUE(cell(3).object().activeSelf());
  EXPECT_EQ(cell(3).itemData.targetName, "");
}

// Silver needs two headings per build. Building twice while the popup stays open gives four, as
// none has been returned; hiding the popup returns them, and the next build takes two of those.
TEST_F(ShopScreen, HeadingsReturnToTheirPoolOnlyWhenHidden) {
  Open();
  LogIn();
  engine::SceneObject& popup = *menu->Find("Shop/Popup");
  const auto headings = [&](engine::Inactive inactive) {
    return popup.GetAllInChildren<MiniStoreLoginDetialParentStyle>(inactive).size();
  };

  shop->ShowItemDetial(Panel("Silver"));
  shop->ShowItemDetial(Panel("Silver"));
  EXPECT_EQ(headings(engine::Inactive::Skip), 4u) << "a second build without closing adds its own headings";

  popup.SetActive(false);
  popup.SetActive(true);
  // Counted with inactive objects and before the next build, so the total includes templates and
  // returned headings. An unchanged total afterwards means that no new heading was made.
  const std::size_t made = headings(engine::Inactive::Include);
  shop->ShowItemDetial(Panel("Silver"));
  EXPECT_EQ(headings(engine::Inactive::Skip), 2u);
  EXPECT_EQ(headings(engine::Inactive::Include), made) << "the returned headings are reused";
}

}  // namespace
}  // namespace Kestrova
