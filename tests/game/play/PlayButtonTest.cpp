#include <gtest/gtest.h>

#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// Whether the Play button swells and shrinks over one of its beats: its box at the bottom of the levels page
/// changes from one capture to the next, while it holds still if the button does.
bool Beckons(test::Game& game) {
  const auto box = [](const test::Screenshot& screen) {
    std::vector<engine::Color> pixels;
    for (int y = 150; y < 275; y += 2) {
      for (int x = 215; x < 395; x += 2) pixels.push_back(screen.At(x, y));
    }
    return pixels;
  };
  game.StepSeconds(1);
  std::vector<engine::Color> last = box(game.Capture());
  int changes = 0;
  for (int capture = 0; capture < 6; ++capture) {
    game.StepSeconds(0.17f);
    const std::vector<engine::Color> pixels = box(game.Capture());
    changes += pixels != last;
    last = pixels;
  }
  EXPECT_TRUE(changes == 0 || changes == 6) << changes << " of 6 captures changed";
  return changes > 0;
}

TEST(PlayButton, BeckonsWhileARunCanBePaidForAndStaysStillAfterAnotherPage) {
  test::Game game;
  game.EnterLobby();
  EXPECT_TRUE(Beckons(game));

  game.SpendTheEnergy();
  EXPECT_FALSE(Beckons(game));
  game.Open("HeroTab");
  game.Tap("LevelsTab");
  EXPECT_FALSE(Beckons(game)) << "its page has come back as it was";

  game.PassHours(1);
  game.Relaunch();
  EXPECT_TRUE(Beckons(game));
}

}  // namespace
}  // namespace Kestrova
