#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/Game.h"
#include "tests/support/game/MenuNotes.h"

namespace Kestrova {
namespace {

/// The shop page of the lobby, used with a finger on the shipped content.
struct Shop : testing::Test, test::Game {
  /// The card of today's products whose reward is of that name.
  engine::SceneObject& Product(std::string_view reward) {
    engine::SceneObject* cell = Find(fmt::format("Today/Row/Ware/Items/{}", reward));
    if (!cell) throw std::runtime_error(fmt::format("no product gives {}", reward));
    return *cell->parent()->parent();
  }
  engine::SceneObject& ChildOf(engine::SceneObject& card, std::string_view name) {
    for (engine::SceneObject& child : card.children()) {
      if (child.name() == name) return child;
    }
    throw std::runtime_error(fmt::format("{} has no {}", card.name(), name));
  }
};

TEST_F(Shop, PacksAndDiamondsPayForDrawsWhoseCardsJoinTheCollection) {
  EnterLobby();
  const int gold = purseGold();
  OpenShop();
  EXPECT_TRUE(Find("Pools/Pool/One/Gems")) << "without keys a draw costs diamonds";
  EXPECT_EQ(TextAt("Pools/Pool/One/Gems/Price"), "80");
  EXPECT_EQ(TextAt("Pools/Pool/Ten/Gems/Cost/Price"), "800");
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "0");

  // The odds list the pool's cards under their rarities.
  Open("Pools/Pool/Odds");
  EXPECT_EQ(TextAt("OddsPanel/Window/Header/Title"), "In the nest");
  EXPECT_EQ(TextAt("Rarities/Content/Rarity/Name"), "Common");
  EXPECT_EQ(TextAt("Rarities/Content/Rarity/Card/Chance/Value"), "25");
  EXPECT_TRUE(Find("Rarity/Card/Face/Vortex"));
  Tap("OddsPanel/Window/Close");
  StepSeconds(0.5f);

  // Too few diamonds: the shop says so for a moment and asks nothing of the player's data.
  Tap("Pools/Pool/One");
  Step(3);
  EXPECT_TRUE(Find("Pools/Pool/Short"));
  EXPECT_FALSE(Find("DrawPanel"));
  StepSeconds(3);
  EXPECT_FALSE(Find("Pools/Pool/Short")) << "it does not stay to say so after diamonds have come";

  // A level pack is a purchase made at once; its keys come through the reward popup and light up the pool.
  EXPECT_EQ(TextAt("Packs/Row/Ware/Buy/Word"), "€2.99") << "a price on every button that takes money";
  TapOnShelf("Packs/Row/Ware/Buy");
  StepSeconds(0.5f);
  Tap("PaymentSheet/Window/Close");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("Pools/Pool/One/Gems")) << "nothing is bought without the payment";
  EXPECT_EQ(TextAt("Packs/Row/Ware/Left/Count"), "3");
  TapOnShelf("Packs/Row/Ware/Buy");
  EXPECT_EQ(Pay(), "Level pack €2.99");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Nest 3"));
  EXPECT_EQ(TextAt("Packs/Row/Ware/Left/Count"), "2");
  RevealOnShelf(*Find("Pools/Pool/Ten"));
  EXPECT_TRUE(Find("ShopTab/Red")) << "keys wait to be used";
  EXPECT_EQ(TextAt("Pools/Pool/Ten/Keys/Draws"), "3");
  EXPECT_EQ(TextAt("Pools/Pool/Ten/Keys/Cost/Count"), "3/3");

  // Three keys make three draws, whatever the button says at ten.
  Tap("Pools/Pool/Ten");
  Await("the drawn cards", [&] { return Find("DrawPanel"); });
  StepSeconds(0.5f);
  EXPECT_EQ(test::TakeErrors("Card"), std::vector<std::string>{"Card3"}) << "the shop notes each draw";
  EXPECT_EQ(Cells("DrawPanel/Window/Body/Drawn/Content").size(), 3u);
  EXPECT_EQ(TextAt("DrawPanel/Window/Body/Gold/Label"), "60") << "the draws' gold is shown with their cards";
  // The purse takes the draws' gold as the cards are shown, with the panel that names it still open, and only once.
  EXPECT_EQ(purseGold(), gold + NumberAt("DrawPanel/Window/Body/Gold/Label"));
  Tap("DrawPanel/Window/Body/OK");
  StepSeconds(0.5f);
  EXPECT_EQ(purseGold(), gold + 3 * 20) << "each draw gives the pool's gold";
  EXPECT_TRUE(Find("Pools/Pool/One/Gems"));
  EXPECT_FALSE(Find("ShopTab/Red"));

  // The diamond pack gives double at its first purchase, and then becomes its regular self.
  engine::SceneObject& pack = *Find("Gems/Row/Ware");
  EXPECT_TRUE(Find("Gems/Row/Ware/Double"));
  TapOnShelf(ChildOf(pack, "Buy"));
  EXPECT_EQ(Pay(), "300 diamonds €0.99") << "the sheet names what the pack gives in its first form";
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 300"));
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "300");
  EXPECT_FALSE(Find("Gems/Row/Ware/Double"));
  Draw("Pools/Pool/One");
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "220");

  // What was bought is still known after a relaunch.
  Relaunch();
  EnterLobby();
  OpenShop();
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "220");
  EXPECT_FALSE(Find("Gems/Row/Ware/Double"));
  EXPECT_FALSE(Find("Packs/Row/Ware")) << "a pack bought and collected is not offered again";
}

TEST_F(Shop, TheDiamondPackIsOnSaleAgainAtOnceInItsRegularForm) {
  EnterLobby();
  OpenShop();
  TapOnShelf("Gems/Row/Ware/Buy");
  Pay();
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 300"));
  ASSERT_TRUE(Find("Gems/Row/Ware/Buy")) << "not sold out";
  EXPECT_FALSE(Find("Gems/Row/Ware/Sold"));
  TapOnShelf("Gems/Row/Ware/Buy");
  EXPECT_EQ(Pay(), "150 diamonds €0.99");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 150"));
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "450");
}

TEST_F(Shop, TheEnergyTopUpSaysWhatItBuysAndWhatItCostsBeforeTheDiamondsGo) {
  EnterLobby();
  const int energyAtFirst = purseEnergy();
  Open("EnergyButton");
  TapAndSettle("Offers/Diamond/Buy");
  EXPECT_EQ(TextAt("EnergyCheck/Window/Body/Short"), "Not enough diamonds") << "there are none yet";
  finger().Tap(*Find("EnergyCheck/Window/Body/Choices/Pay"));
  Settle();
  EXPECT_TRUE(Find("EnergyCheck")) << "the question stays, as its yes cannot be given";
  EXPECT_EQ(purseEnergy(), energyAtFirst);
  Tap("EnergyCheck/Window/Body/Choices/NotNow");
  Tap("EnergyPanel/Window/Close");
  StepSeconds(0.5f);

  OpenShop();
  TapOnShelf("Gems/Row/Ware/Buy");
  Pay();
  CloseRewardPopup();
  Open("LevelsTab");
  const int energy = purseEnergy();
  Open("EnergyButton");
  TapAndSettle("Offers/Diamond/Buy");
  EXPECT_EQ(TextAt("EnergyCheck/Window/Body/Question"), "Spend 30 diamonds on 15 energy?");
  EXPECT_EQ(TextAt("EnergyCheck/Window/Body/Choices/Pay/Price"), "30");
  EXPECT_FALSE(Find("EnergyCheck/Window/Body/Short"));
  EXPECT_EQ(purseEnergy(), energy) << "nothing goes before the player says yes";
  TapAndSettle("EnergyCheck/Window/Body/Choices/Pay");
  EXPECT_EQ(purseEnergy(), energy + 15) << "as the question said";
  Tap("EnergyPanel/Window/Close");
  StepSeconds(0.5f);
  OpenShop();
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "270");
}

TEST_F(Shop, ASingleDrawShowsItsCardInTheMiddleOfThePanel) {
  EnterLobby();
  OpenShop();
  TapOnShelf("Gems/Row/Ware/Buy");
  Pay();
  CloseRewardPopup();
  TapOnShelf("Pools/Pool/One");
  Await("the drawn card", [&] { return Find("DrawPanel/Window/Body/OK"); });
  StepSeconds(0.5f);
  const std::vector<engine::SceneObject*> drawn = Cells("DrawPanel/Window/Body/Drawn/Content");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(test::ScreenRectOf(*drawn[0]).center().x, test::ScreenRectOf(*Find("DrawPanel/Window")).center().x, 1);
  test::TakeMenuNotes();
}

TEST_F(Shop, TodaysProductsAndThePrivilegeCardsPayOutOnce) {
  EnterLobby();
  const int gold = purseGold();
  OpenShop();

  // A free gift, taken at once and then sold out for the day.
  engine::SceneObject& gift = Product("Gold");
  EXPECT_EQ(TextAt("Today/Row/Ware/Buy/Word"), "Free");
  TapOnShelf(ChildOf(gift, "Buy"));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 50"));
  EXPECT_EQ(purseGold(), gold + 50);
  EXPECT_TRUE(ChildOf(gift, "Sold").activeInHierarchy());
  EXPECT_FALSE(ChildOf(gift, "Buy").activeInHierarchy());

  // An advert counts as watched at once, and pays the product of the day.
  engine::SceneObject& glimmer = Product("Diamond");
  EXPECT_TRUE(ChildOf(ChildOf(glimmer, "Buy"), "Watch").activeInHierarchy());
  TapOnShelf(ChildOf(glimmer, "Buy"));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 20"));
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "20");
  EXPECT_TRUE(ChildOf(glimmer, "Sold").activeInHierarchy());

  // The gold products ask first, and refuse while the purse is short.
  engine::SceneObject& plumes = Product("Plume");
  TapOnShelf(ChildOf(plumes, "Buy"));
  EXPECT_TRUE(Find("ConfirmPanel/Window/Body/Items/Plume"));
  EXPECT_EQ(TextAt("ConfirmPanel/Window/Header/Title"), "Buy 3 Plume?") << "the question names what it buys";
  EXPECT_EQ(TextAt("ConfirmPanel/Window/Body/Pay/Price"), "200");
  Tap("ConfirmPanel/Window/Body/Pay");
  Step(2);
  EXPECT_EQ(TextAt("ConfirmPanel/Window/Body/Short"), "Not enough gold");
  Tap("ConfirmPanel/Window/Close");
  StepSeconds(0.5f);

  // The diamond card gives its diamonds at once, and more each day.
  engine::SceneObject& card = *Find("Privileges/Row/DiamondWare/Face/DiamondCard")->parent()->parent();
  TapOnShelf(ChildOf(card, "Buy"));
  EXPECT_EQ(Pay(), "Diamond card €4.99");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 300"));
  EXPECT_TRUE(ChildOf(card, "Sold").activeInHierarchy());
  TapOnShelf(ChildOf(card, "Collect"));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 50"));
  EXPECT_TRUE(ChildOf(card, "Collected").activeInHierarchy());
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "370");

  // Diamonds buy the bag of gold, and its gold buys the plumes.
  engine::SceneObject& bag = *Find("Today/Row/ForGold");
  TapOnShelf(ChildOf(bag, "Buy"));
  EXPECT_TRUE(Find("ConfirmPanel/Window/Body/Pay/Gem"));
  EXPECT_EQ(TextAt("ConfirmPanel/Window/Body/Items/Gold/Count/Text"), "600");
  TapAndSettle("ConfirmPanel/Window/Body/Pay");
  Await("the bag", [&] { return !Find("ConfirmPanel"); });
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 600"));
  EXPECT_EQ(purseGold(), gold + 650);
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "320");
  EXPECT_TRUE(ChildOf(bag, "Buy").activeInHierarchy()) << "a bag can be bought again";

  // The bank kept the gold as it came in; full, it can be bought, once a day.
  EXPECT_EQ(TextAt("Vault/Fill/Label"), "500/500");
  TapOnShelf("Vault/Buy");
  EXPECT_EQ(Pay(), "Gold bank €1.99");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 3000"));
  EXPECT_EQ(purseGold(), gold + 3650);
  EXPECT_TRUE(Find("Vault/Sold"));
  EXPECT_EQ(TextAt("Vault/Fill/Label"), "0/500");
  TapOnShelf(ChildOf(plumes, "Buy"));
  TapAndSettle("ConfirmPanel/Window/Body/Pay");
  Await("the plumes", [&] { return !Find("ConfirmPanel"); });
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Plume 3"));
  EXPECT_EQ(purseGold(), gold + 3450);
  EXPECT_TRUE(ChildOf(plumes, "Sold").activeInHierarchy());
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "320");

  // A piece of gear bought with gold is shown in the popup like everything else that a purchase gives.
  const char* const gearName = Find("Today/Row/Ware/Items/Trail Pack") ? "Trail Pack" : "Braided Belt";
  engine::SceneObject& gear = Product(gearName);
  TapOnShelf(ChildOf(gear, "Buy"));
  TapAndSettle("ConfirmPanel/Window/Body/Pay");
  Await("the gear", [&] { return !Find("ConfirmPanel"); });
  Await("the gear's cell", [&] { return Find(fmt::format("Popups/Rewards/Window/Body/Cells/Cell/{}", gearName)); });
  CloseRewardPopup();
  EXPECT_EQ(purseGold(), gold + 2950);

  // Sold out for today, and the day's diamonds are taken, also after a relaunch.
  Relaunch();
  EnterLobby();
  EXPECT_EQ(purseGold(), gold + 2950);
  OpenShop();
  EXPECT_TRUE(ChildOf(Product("Gold"), "Sold").activeInHierarchy());
  EXPECT_TRUE(ChildOf(Product("Plume"), "Sold").activeInHierarchy());
  EXPECT_TRUE(Find("Vault/Sold")) << "the bank was bought today";
  engine::SceneObject& owned = *Find("Privileges/Row/DiamondWare/Face/DiamondCard")->parent()->parent();
  EXPECT_TRUE(ChildOf(owned, "Sold").activeInHierarchy());
  EXPECT_TRUE(ChildOf(owned, "Collected").activeInHierarchy());
  EXPECT_FALSE(ChildOf(owned, "Collect").activeInHierarchy());
}

TEST_F(Shop, TheWelcomeOfferGivesItsDiamondsAtOnceAndOneGiftADay) {
  EnterLobby();
  OpenShop();
  TapOnShelf("Welcome/Row/Offer/Buy");
  EXPECT_EQ(Pay(), "Welcome offer €0.99");
  Await("both grants", [&] { return Find("Popups/Rewards/Window/Body/Cells/Cell/Sunfire"); });
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Diamond 60"));
  EXPECT_TRUE(Find("Day1/Taken"));
  EXPECT_FALSE(Find("Day2/Taken"));
  EXPECT_FALSE(Find("Welcome/Row/Offer/Collect")) << "the second gift waits for tomorrow";
  EXPECT_FALSE(Find("Welcome/Row/Offer/Buy"));

  Relaunch();
  PassHours(24);
  EnterLobby();
  OpenShop();
  EXPECT_TRUE(Find("Day1/Taken"));
  TapOnShelf("Welcome/Row/Offer/Collect");
  EXPECT_TRUE(Find("Day2/Taken"));
  EXPECT_FALSE(Find("Welcome/Row/Offer/Collect"));
  // The gift's popup greets a new piece of gear.
  EXPECT_THAT(CloseRewardPopup(), testing::ElementsAre("Storm Charm"));
  Open("HeroTab");
  EXPECT_TRUE(FindReading("Bag/Grid/Content/Cell/Texts/Name", "Storm Charm")) << "the second day's charm is hers";
}

}  // namespace
}  // namespace Kestrova
