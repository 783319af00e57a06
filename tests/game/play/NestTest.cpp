#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

/// A new player who buys a level pack in the shop and spends its three keys on the nest, whose first draws for her are
/// eggs, hawks and wind.
struct Nest : testing::Test, test::Game {
  /// From the lobby as it is first entered; the draws bring the hawks and the egg bomb.
  void DrawTheFirstCards() {
    EnterLobby();
    ASSERT_THAT(DrawFromTheNest(),
                testing::IsSupersetOf({testing::StartsWith("Missile"), testing::StartsWith("Grenade")}));
  }

  /// The collection's tile that shows the card of that title.
  engine::SceneObject* TileOf(std::string_view title) {
    for (engine::SceneObject* tile : Cells("Tiles/Content")) {
      engine::SceneObject* name = tile->Find("Face/Name");
      if (name && name->Get<engine::ui::Text>()->text() == title) return tile;
    }
    return nullptr;
  }
};

TEST_F(Nest, HawksTakenIntoARunClimbAwayAndStoopOntoTheFoes) {
  DrawTheFirstCards();
  Open("CardsTab");
  engine::SceneObject* hawks = TileOf("Spirit Hawks");
  ASSERT_TRUE(hawks);
  finger().Tap(*hawks);
  StepSeconds(0.5f);
  Open("Actions/Equip/Swap");
  TapAndSettle("P1/Swap");
  StepSeconds(0.5f);
  ASSERT_EQ(TextAt("P1/Face/Name"), "Spirit Hawks");

  Open("LevelsTab");
  Tap("Actions/Play");
  AwaitScene("Level1");
  Await("the hawks", [&] { return !Look().Of("hawk").empty(); });
  float top = 0, low = 100;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    for (const test::Drawn& hawk : Look().Of("hawk")) {
      top = std::max(top, hawk.position().y);
      low = std::min(low, hawk.position().y);
    }
  }
  // Sent out flat, they climb well over her head, and come down to the foes they strike.
  EXPECT_GT(top, 3);
  EXPECT_LT(low, 1);
}

TEST_F(Nest, ACardThatCanOnlySwapInShowsItsSwapAsLiveAsAnEquip) {
  DrawTheFirstCards();
  Open("CardsTab");
  // The colour of the button's face, left of its word.
  const auto face = [&](std::string_view button) {
    const engine::Rect shown = test::ScreenRectOf(*Find(button));
    return Capture().At(static_cast<int>(shown.min.x + shown.width() * 0.12f), static_cast<int>(shown.center().y));
  };
  finger().Tap(*TileOf("Spirit Hawks"));
  StepSeconds(0.5f);
  const engine::Color swap = face("Actions/Equip/Swap");
  Open("CardDetail/Window/Close");

  Open("P0");
  TapAndSettle("Actions/Remove");
  StepSeconds(0.5f);
  finger().Tap(*TileOf("Spirit Hawks"));
  StepSeconds(0.5f);
  ASSERT_FALSE(Find("Actions/Equip/Swap")) << "the loadout has room";
  const engine::Color equip = face("Actions/Equip");
  EXPECT_NEAR(swap.r, equip.r, 0.02f);
  EXPECT_NEAR(swap.g, equip.g, 0.02f);
  EXPECT_NEAR(swap.b, equip.b, 0.02f);
}

TEST_F(Nest, ASecondCopyAndTheGiftOfTheDayPayForACardsLevel) {
  DrawTheFirstCards();
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "60");
  TapOnShelf("Today/Row/Ware/Buy");
  CloseRewardPopup();
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "110");

  Open("CardsTab");
  Open("P2");
  ASSERT_EQ(TextAt("CardDetail/Window/Header/Title"), "Egg Bomb");
  EXPECT_EQ(TextAt("Top/Level/Now"), "1");
  EXPECT_EQ(TextAt("Copies/Count") + "/" + TextAt("Copies/Need"), "3/2");
  EXPECT_EQ(TextAt("Price/Label"), "100");
  EXPECT_FALSE(Find("Result"));

  OpenAndSettle("Actions/LevelUp");
  ASSERT_TRUE(Find("Result"));
  EXPECT_EQ(TextAt("Result/Levels/Before") + ">" + TextAt("Result/Levels/Now"), "1>2");
  EXPECT_EQ(TextAt("Top/Level/Now"), "2");
  EXPECT_EQ(TextAt("Copies/Count") + "/" + TextAt("Copies/Need"), "1/5");
  EXPECT_EQ(TextAt("Price/Label"), "300");
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "10");
  EXPECT_TRUE(Find("Hints/Copies") && Find("Hints/Gold")) << "the next level says what it lacks";

  // The level is the player's: it is there after a relaunch.
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  Open("P2");
  EXPECT_EQ(TextAt("Top/Level/Now"), "2");
  EXPECT_EQ(TextAt("Copies/Count"), "1");
}

}  // namespace
}  // namespace Kestrova
