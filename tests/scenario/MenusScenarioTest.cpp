#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The lobby's pages with cards, gold and diamonds granted straight to the player's data, which play brings only from
/// the shop's draws, payments and long runs.
struct MenusScenario : testing::Test, test::Scenario {
  /// The cards that the player's data has in the chosen deck, by position; "-" for an empty one.
  std::vector<std::string> Deck() {
    const auto cards = Ask<IUserData::Cards>(&IUserData::QueryCards);
    std::vector<std::string> deck(cards.capacity, "-");
    for (const UserCard& card : cards.cards) {
      for (const UserCard::Group& place : card.groups.value_or(std::vector<UserCard::Group>())) {
        if (place.groupID == cards.selectedGroupID && place.position >= 0 && place.position < cards.capacity)
          deck[place.position] = card.name;
      }
    }
    return deck;
  }

  /// Whether the boxes around two widgets, as drawn, share any point.
  bool Overlap(std::string_view one, std::string_view other) const {
    const auto box = [&](std::string_view path) {
      const std::array<glm::vec3, 4> corners = Find(path)->Get<engine::ui::RectTransform>()->worldCorners();
      glm::vec2 low(corners[0]), high(corners[0]);
      for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
      }
      return std::pair(low, high);
    };
    const auto [low, high] = box(one);
    const auto [otherLow, otherHigh] = box(other);
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
  }
};

TEST_F(MenusScenario, ACardIsNewUntilThePageThatShowedItClosesAndAFullLoadoutSaysWhyItTakesNoMore) {
  EnterLobby();
  // Enough of a card outside the loadout, and the gold, to level it up.
  UserDataMain::instance()->rules().rewards.ApplyRewards(
      {{"Gold", UserRewardType::Gold, 500}, {"Missile", UserRewardType::Card, 5}});
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_TRUE(Find("P0/New"));
  ASSERT_TRUE(Find("Tiles/Content/Tile/New"));
  ASSERT_TRUE(Find("Tiles/Content/Tile/Red")) << "it can level up";
  EXPECT_FALSE(Overlap("Tiles/Content/Tile/Red", "Tiles/Content/Tile/New/Label")) << "the dot leaves the tag legible";

  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Spirit Hawks");
  EXPECT_TRUE(CanTap(*Find("Actions/Equip/Swap"))) << "three cards fill the loadout, and Swap takes the place of Equip";
  EXPECT_EQ(TextAt("Actions/Equip/Full"), "The loadout is full.");
  Open("CardDetail/Window/Close");

  // Seen once, a card is new no more, on this visit's tiles as on the next.
  Open("LevelsTab");
  Open("CardsTab");
  EXPECT_FALSE(Find("P0/New"));
  EXPECT_FALSE(Find("P1/New"));
  EXPECT_FALSE(Find("Tiles/Content/Tile/New"));
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_FALSE(Find("P2/New"));
}

TEST_F(MenusScenario, AFullLoadoutTakesACardInPlaceOfOneThePlayerPicks) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Missile", UserRewardType::Card, 1}});
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Spirit Hawks");
  Open("Actions/Equip/Swap");
  EXPECT_FALSE(Find("CardDetail"));
  EXPECT_EQ(TextAt("CardSwap/Advice/Advice"), "Tap a card of the loadout to swap it out.");
  EXPECT_TRUE(Find("P0/Swap") && Find("P1/Swap") && Find("P2/Swap")) << "each card of the loadout is a place";
  EXPECT_FALSE(Find("P3/Swap")) << "a locked position is none";

  // A tap beside the loadout lets the card be.
  Open("CardSwap");
  EXPECT_FALSE(Find("CardSwap"));
  EXPECT_FALSE(Find("P1/Swap"));
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Blades", "Grenade"}));

  Open("Tiles/Content/Tile");
  Open("Actions/Equip/Swap");
  TapAndSettle("P1/Swap");
  Await("the swap", [&] { return Deck()[1] == "Missile"; });
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Missile", "Grenade"}));
  EXPECT_FALSE(Find("CardSwap"));
  EXPECT_FALSE(Find("P0/Swap"));
  EXPECT_EQ(TextAt("P1/Face/Name"), "Spirit Hawks");
  EXPECT_EQ(TextAt("Tiles/Content/Tile/Face/Name"), "Wing Blades") << "the card it replaced is back in the collection";
}

TEST_F(MenusScenario, TheEnergyShopSellsEnergyForDiamondsOnlyWhileTheyLast) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Diamond", UserRewardType::Diamond, 30}});
  // The shop reads the diamonds that it shows, and asks against, as the lobby opens.
  Relaunch();
  EnterLobby();
  const int energy = purseEnergy();
  Open("EnergyButton");
  EXPECT_EQ(TextAt("Offers/Diamond/Buy/Price"), "30");
  EXPECT_EQ(TextAt("Offers/Diamond/Left/Count"), "100");
  TapAndSettle("Offers/Diamond/Buy");
  EXPECT_EQ(TextAt("EnergyCheck/Window/Body/Choices/Pay/Price"), "30") << "the diamonds' price is asked first";
  EXPECT_EQ(purseEnergy(), energy);
  TapAndSettle("EnergyCheck/Window/Body/Choices/Pay");
  EXPECT_FALSE(Find("EnergyCheck"));
  EXPECT_EQ(purseEnergy(), energy + 15);
  EXPECT_EQ(TextAt("Purse/Energy/Label"), std::to_string(energy + 15));
  TapAndSettle("Offers/Diamond/Buy");
  EXPECT_TRUE(Find("EnergyCheck/Window/Body/Short")) << "the diamonds are spent";
  TapAndSettle("EnergyCheck/Window/Body/Choices/NotNow");
  EXPECT_EQ(purseEnergy(), energy + 15);
  Tap("EnergyPanel/Window/Close");
  Step(2);
  EXPECT_TRUE(ShowsTheLevels());
}

}  // namespace
}  // namespace Kestrova
