#include "engine/core/Jobs.h"
#include "tests/support/game/Bot.h"

namespace {

/// The HUD's figures, and every model that the frame draws with its place, after a minute of the last level.
std::vector<std::string> FinalState(std::uint32_t seed, int workerCount) {
  test::Game game({.seed = seed});
  game.EnterLevel(3);
  const engine::WorkerPool workers(workerCount);
  test::Bot(game, seed).Play(60);

  std::vector state{fmt::format("kills {}, gold {}, hp {}", game.TextAt("Top/Kills/Label"),
                                game.TextAt("Top/Gold/Label"), game.TextAt("HeroBar/Number"))};
  for (const test::Drawn& drawn : game.Look().draws) {
    const glm::vec3 at = drawn.position();
    state.push_back(fmt::format("{} at {}, {}, {}", drawn.mesh, at.x, at.y, at.z));
  }
  return state;
}

TEST(Repeat, TheSameSeedAndInputGiveTheSameStateOnAnyNumberOfWorkers) {
  const std::vector<std::string> first = FinalState(7, 1);
  EXPECT_EQ(FinalState(7, 1), first);
  EXPECT_EQ(FinalState(7, 4), first);
  EXPECT_NE(FinalState(8, 1), first);
}

}  // namespace
