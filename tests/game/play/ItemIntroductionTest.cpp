#include "engine/scene/SceneObject.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

struct ItemIntroduction : testing::Test, test::Game {};

// The chosen stage's rewards are cells of the menu's item templates, as in the shop, its dialogs and the reward popup.
TEST_F(ItemIntroduction, ATapOnACurrencySaysWhatItIsForBesideItUntilTheNextTap) {
  EnterLobby();
  Open("RewardsButton");
  const struct {
    const char* cell;
    const char* detail;
  } cases[] = {{"Row/Prizes/Gold", "Pays for card levels and talents."},
               {"Row/Prizes/Diamond", "Buys energy and draws from the nest."}};
  for (const auto& c : cases) {
    engine::SceneObject& cell = *Find(c.cell);
    finger().Tap(cell);
    Step(2);
    ASSERT_TRUE(Find("Introduction/Tip")) << c.cell;
    EXPECT_EQ(TextAt("Introduction/Tip/Window/Detail"), c.detail);
    // Its lower left corner stands on the cell's middle: its own middle is half of its 520 x 150, on a screen of half
    // the design's width, up and to the right.
    const glm::vec2 offset = test::CenterOf(*Find("Introduction/Tip")) - test::CenterOf(cell);
    EXPECT_NEAR(offset.x, 130, 1) << c.cell;
    EXPECT_NEAR(offset.y, 37.5f, 1) << c.cell;

    // The next tap, wherever it falls, only closes it.
    finger().Tap(test::CenterOf(*Find("StagePanel/Window/Close")));
    Step(2);
    EXPECT_FALSE(Find("Introduction/Tip")) << c.cell;
    EXPECT_TRUE(Find("StagePanel/Window")) << "the tap that closed it went no further";
  }
}

}  // namespace
}  // namespace Kestrova
