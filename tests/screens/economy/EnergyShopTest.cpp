#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "playerdata/IAdvertisementData.h"
#include "screens/economy/activities/Mini_CEnergyShop.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

class EnergyShop : public Menu {
 protected:
  void OpenShop(const std::string& tables = "") {
    // Each placed row, as an entry of the list at the depth of the offers' children.
    const auto row = [](const char* name) {
      std::string entry = engine::ReplaceAll(std::string(kRow).substr(1), "name: Row", std::string("name: ") + name);
      entry = "- " + engine::ReplaceAll(entry, "\n", "\n  ");
      return "\n            " + engine::ReplaceAll(entry, "\n", "\n            ");
    };
    Open(R"(
- name: Energy
  Mini_CEnergyShop: {view: Panel}
  children:
    - name: Panel
      active: false
      Mini_VEnergyShop: {style: [Offers/Ad, Offers/Diamond]}
      children:
        - name: Offers
          VerticalLayout: {}
          children:)" +
             row("Ad") + row("Diamond") + "\n",
         tables);
  }

  /// Each offer as "purchases left, energy, state".
  std::vector<std::string> Shown() const { return Rows("Energy/Panel/Offers"); }
  void Buy(const char* offer) {
    finger.Tap(At(std::string("Energy/Panel/Offers/") + offer + "/Collect"));
    engine.Step(3);
  }
  void WatchEnergyAd() {
    bool isCounted = false;
    IUserData::instance()->StartCoroutine(IAdvertisementData::instance()->Broadcast(
        0, AdvertisementType::Energy, "", [&](bool counted) { isCounted = counted; }));
    engine.Step(2);
    EXPECT_TRUE(isCounted);
  }
  static std::vector<UserQuest::Type> RaisedTypes() {
    std::vector<UserQuest::Type> types;
    for (const CollectTaskData& data : Raised()) {
      EXPECT_EQ(data.count, 1);
      types.push_back(data.type);
    }
    return types;
  }
  static int LobbyEnergy() { return LoginManager::instance()->energy(); }
};

TEST_F(EnergyShop, EachPurchaseUsesOneUpAndCountsOnTheBus) {
  OpenShop();
  LogIn();
  WatchEnergyAd();
  WatchEnergyAd();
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
}

TEST_F(EnergyShop, ARefusedPurchaseOnlyHidesTheOverlay) {
  OpenShop();
  LogIn();
  SetOpen("Energy/Panel", true);
  const int energy = LobbyEnergy();
  for (const char* offer : {"Diamond", "Ad"}) {
    finger.Tap(At(std::string("Energy/Panel/Offers/") + offer + "/Collect"));
    EXPECT_TRUE(IsLoading()) << offer;
    engine.Step(3);
    EXPECT_FALSE(IsLoading()) << offer;
  }
  EXPECT_THAT(Shown(), ElementsAre("2 10 ready", "3 10 ready")) << "no diamonds and no watched advert";
  EXPECT_TRUE(Raised().empty());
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
