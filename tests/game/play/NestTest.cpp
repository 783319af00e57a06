#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/game/play/MenuNotes.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

/// A new player who buys a level pack in the shop and spends its three keys on the nest, whose first draws for her are
/// eggs, hawks and wind.
struct Nest : testing::Test, test::Game {
  /// Drags the shop's shelves until the widget can be tapped, and taps it.
  void TapOnShelf(std::string_view path) {
    Await(path, [&] { return Find(path); });
    engine::SceneObject& shelves = *Find("ShopPage/Shelves");
    for (int drag = 0; drag < 20 && !CanTap(*Find(path)); ++drag) {
      const glm::vec2 middle = test::CenterOf(shelves);
      finger().Press(middle);
      finger().MoveBy({0, std::clamp(middle.y - test::CenterOf(*Find(path)).y, -250.0f, 250.0f)}, 30);
      finger().MoveBy({0, 0}, 10);
      finger().Lift();
      StepSeconds(1);
    }
    Tap(path);
    Step(2);
    Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  }

  /// Each draw of the nest also gives 20 gold.
  void DrawFromTheNest() {
    EnterLobby();
    Tap("ShopTab");
    Await("the offers", [&] { return Find("Packs/Row/Ware"); });
    StepSeconds(1);
    TapOnShelf("Packs/Row/Ware/Buy");
    StepSeconds(0.5f);
    Tap("PaymentSheet/Window/Body/Confirm");
    Await("the keys", [&] { return Find("Popups/Rewards/Window/Body/OK"); });
    StepSeconds(0.5f);
    Tap("Popups/Rewards/Window/Body/OK");
    StepSeconds(2);
    TapOnShelf("Pools/Pool/Ten");
    Await("the drawn cards", [&] { return Find("DrawPanel"); });
    StepSeconds(0.5f);
    test::TakeMenuNotes();
    ASSERT_TRUE(Find("DrawPanel/Window/Body/Drawn/Content/Cell/Missile"));
    ASSERT_TRUE(Find("DrawPanel/Window/Body/Drawn/Content/Cell/Grenade"));
    Tap("DrawPanel/Window/Body/OK");
    StepSeconds(0.5f);
  }

  /// The collection's tile that shows the card of that title.
  engine::SceneObject* TileOf(std::string_view title) {
    for (engine::SceneObject& tile : Find("Tiles/Content")->children()) {
      engine::SceneObject* name = tile.activeInHierarchy() ? tile.Find("Face/Name") : nullptr;
      if (name && name->Get<engine::ui::Text>()->text() == title) return &tile;
    }
    return nullptr;
  }
};

TEST_F(Nest, HawksTakenIntoARunClimbAwayAndStoopOntoTheFoes) {
  DrawFromTheNest();
  Tap("CardsTab");
  StepSeconds(0.5f);
  engine::SceneObject* hawks = TileOf("Spirit Hawks");
  ASSERT_TRUE(hawks);
  finger().Tap(*hawks);
  StepSeconds(0.5f);
  Tap("Actions/Equip/Swap");
  StepSeconds(0.5f);
  Tap("P1/Swap");
  Step(2);
  Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  StepSeconds(0.5f);
  ASSERT_EQ(TextAt("P1/Face/Name"), "Spirit Hawks");

  Tap("LevelsTab");
  StepSeconds(0.5f);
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

TEST_F(Nest, ASecondCopyAndTheGiftOfTheDayPayForACardsLevel) {
  DrawFromTheNest();
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "60");
  TapOnShelf("Today/Row/Ware/Buy");
  Await("the gift", [&] { return Find("Popups/Rewards/Window/Body/OK"); });
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(2);
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "110");

  Tap("CardsTab");
  StepSeconds(0.5f);
  Tap("P2");
  StepSeconds(0.5f);
  ASSERT_EQ(TextAt("CardDetail/Window/Header/Title"), "Egg Bomb");
  EXPECT_EQ(TextAt("Top/Level/Now"), "1");
  EXPECT_EQ(TextAt("Copies/Count") + "/" + TextAt("Copies/Need"), "3/2");
  EXPECT_EQ(TextAt("Price/Label"), "100");
  EXPECT_FALSE(Find("Result"));

  Tap("Actions/LevelUp");
  Step(2);
  Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  StepSeconds(0.5f);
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
  Tap("CardsTab");
  StepSeconds(0.5f);
  Tap("P2");
  StepSeconds(0.5f);
  EXPECT_EQ(TextAt("Top/Level/Now"), "2");
  EXPECT_EQ(TextAt("Copies/Count"), "1");
}

}  // namespace
}  // namespace Kestrova
