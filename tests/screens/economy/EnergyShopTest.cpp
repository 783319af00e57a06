/*
 * Drives the energy shop from a tap to its results, with one offer paid by advert and one paid in
 * diamonds. OpenShop builds the scene and registers the noting shop, LogIn brings in the lobby,
 * and SetOpen then shows the panel. After a purchase the tests compare the offers' texts, the
 * events raised on the bus, the shop's diamonds and the lobby's energy, so a result that reaches
 * one place but not another is noticed.
 */
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/economy/activities/Mini_CEnergyShop.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using BuyType = Mini_CEnergyShop::BuyType;

class EnergyShop : public Menu {
 protected:
  void OpenShop(const std::string& tables = "") {
    // Each placed row, as an entry of the list at the depth of the offers' children.
    const auto row = [](const char* name) {
      // substr(1) drops the line break that opens kRow, so that the dash added next stands
      // directly before the first key.
      std::string entry = engine::ReplaceAll(std::string(kRow).substr(1), "name: Row", std::string("name: ") + name);
      // The dash takes two columns, so the later lines move in by two: "name: Ad", "active: false"
      // becomes "- name: Ad", "  active: false".
      entry = "- " + engine::ReplaceAll(entry, "\n", "\n  ");
      return "\n            " + engine::ReplaceAll(entry, "\n", "\n            ");
    };
    Open(R"(
- {name: Shop, NotingShop: {}}
- name: Energy
  Mini_CEnergyShop: {view: Panel, onAskDiamonds: Asked.Text.text}
  children:
    - {name: Asked, Text: {}}
    - name: Panel
      active: false
      Mini_VEnergyShop: {style: [Offers/Ad, Offers/Diamond]}
      children:
        - name: Offers
          VerticalLayout: {}
          children:)" +
             row("Ad") + row("Diamond") + "\n",
         tables);
    shop = At("Shop").Get<NotingShop>();
    menu->Get<Mini_UMain>()->ioc["MiniStoreLoginManager"] = engine::Handle<engine::Behaviour>(shop);
  }

  /// Each offer as "purchases left, energy, state".
  std::vector<std::string> Shown() const { return Rows("Energy/Panel/Offers"); }
  /// Taps the offer and, for diamonds, says yes to the price it asks.
  void Buy(const char* offer) {
    finger.Tap(At(std::string("Energy/Panel/Offers/") + offer + "/Collect"));
    // The scene has no button for the answer, so the yes is given by a direct call. The
    // string_view makes this a comparison of text; two char pointers would compare addresses.
    if (std::string_view(offer) == "Diamond") At("Energy").Get<Mini_CEnergyShop>()->BuyForDiamonds();
    engine.Step(3);
  }
  // Diamonds are kept in two places, the service's ledger and the shop's own figure. Both are set
  // here, so that a price the service accepts can also be taken off the figure the shop shows.
  void GiveDiamonds(int count) {
    UserDataMain::instance()->rules().rewards.ApplyRewards({{"Gems", UserRewardType::Diamond, count}});
    shop->diamonds = count;
  }
  // Reading does not empty the list, so a second purchase in the same test gives two entries.
  static std::vector<UserQuest::Type> RaisedTypes() {
    std::vector<UserQuest::Type> types;
    for (const CollectTaskData& data : Raised()) {
      EXPECT_EQ(data.count, 1);
      types.push_back(data.type);
    }
    return types;
  }
  static int LobbyEnergy() { return LoginManager::instance()->energy(); }

  NotingShop* shop = nullptr;
};

TEST_F(EnergyShop, EachPurchaseUsesOneUpAndCountsOnTheBus) {
  OpenShop();
  LogIn();
  SetOpen("Energy/Panel", true);
  EXPECT_THAT(Shown(), ElementsAre("2 10 ready", "3 10 ready"));
  EXPECT_EQ(At("Energy/Panel/Offers/Ad/Price").Get<engine::ui::Text>()->text(), "0");
  EXPECT_EQ(At("Energy/Panel/Offers/Diamond/Price").Get<engine::ui::Text>()->text(), "20") << "the price goes there";
  const int energy = LobbyEnergy();

  Buy("Ad");
  EXPECT_FALSE(IsLoading());
  EXPECT_THAT(Shown(), ElementsAre("1 10 ready", "3 10 ready"));
  EXPECT_THAT(RaisedTypes(), ElementsAre(UserQuest::Type::EnergiesToBuy));
  EXPECT_EQ(LobbyEnergy(), energy + 10) << "the lobby's figure follows";

  Buy("Ad");
  EXPECT_THAT(Shown(), ElementsAre("0 10 collected", "3 10 ready"));
  EXPECT_THAT(RaisedTypes(), ElementsAre(UserQuest::Type::EnergiesToBuy, UserQuest::Type::EnergiesToBuy));
  EXPECT_EQ(LobbyEnergy(), energy + 20);
  // The offer began with 2 purchases of 10 energy, so this third tap must leave the gain at 20.
  Buy("Ad");
  EXPECT_EQ(LobbyEnergy(), energy + 20) << "none left";
}

TEST_F(EnergyShop, DiamondsPaidLeaveTheShopsFigure) {
  OpenShop();
  LogIn();
  GiveDiamonds(50);
  SetOpen("Energy/Panel", true);
  const int energy = LobbyEnergy();
  // Tapped by hand, because Buy would say yes at once and leave no moment to see the 50 diamonds
  // untouched.
  finger.Tap(At("Energy/Panel/Offers/Diamond/Collect"));
  engine.Step(3);
  EXPECT_EQ(At("Energy/Asked").Get<engine::ui::Text>()->text(), "20") << "the price is asked first";
  EXPECT_EQ(shop->diamonds, 50) << "and nothing is spent before the answer";
  At("Energy").Get<Mini_CEnergyShop>()->BuyForDiamonds();
  engine.Step(3);
  EXPECT_THAT(Shown(), ElementsAre("2 10 ready", "2 10 ready"));
  EXPECT_EQ(shop->diamonds, 30);
  EXPECT_EQ(LobbyEnergy(), energy + 10);
}

TEST_F(EnergyShop, ARefusedPurchaseOnlyHidesTheOverlay) {
  // Each type is refused for its own reason: the player has 0 diamonds against a price of 20, and
  // buyTimesByAd is 0.
  OpenShop("_energies: {energyPerTime: 10, diamondPerTime: 20, buyTimesByDiamond: 3, buyTimesByAd: 0}");
  LogIn();
  SetOpen("Energy/Panel", true);
  const int energy = LobbyEnergy();
  for (const BuyType type : {BuyType::Diamond, BuyType::Ad}) {
    At("Energy").Get<Mini_CEnergyShop>()->Buy(type);
    // Checked before a frame passes: the overlay goes up within the call, and the answer takes it
    // down.
    EXPECT_TRUE(IsLoading());
    engine.Step(3);
    EXPECT_FALSE(IsLoading());
  }
  EXPECT_THAT(Shown(), ElementsAre("0 10 collected", "3 10 ready")) << "no diamonds, and no advert purchase left";
  EXPECT_TRUE(Raised().empty());
  EXPECT_EQ(shop->diamonds, 0);
  EXPECT_EQ(LobbyEnergy(), energy);
}

TEST_F(EnergyShop, AnOfferWithNoneLeftShowsCollectedAtOnce) {
  OpenShop("_energies: {energyPerTime: 5, diamondPerTime: 20, buyTimesByDiamond: 0, buyTimesByAd: 1}");
  LogIn();
  SetOpen("Energy/Panel", true);
  EXPECT_THAT(Shown(), ElementsAre("1 5 ready", "0 5 collected"));
}

}  // namespace
}  // namespace Kestrova
