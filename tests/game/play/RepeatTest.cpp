#include "combat/components/EffectTarget.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Bot.h"

namespace {

/// The score, and every entity's place and hit points, after a minute of the last level.
std::vector<std::string> FinalState(std::uint32_t seed, int workerCount) {
  test::Game game({.seed = seed});
  game.EnterLevel(3);
  const engine::WorkerPool workers(workerCount);
  test::Bot(game, seed).Play(60);

  const Kestrova::LevelStatus& status = game.status();
  std::vector state{fmt::format("value {}, exp {}, gold {}", status.value, status.exp, status.gold)};
  ecs::Query<ecs::LocalTransform>().ForEach([&](ecs::Entity entity, const ecs::LocalTransform& transform) {
    const auto* target = game.world().Find<const Kestrova::EffectTarget>(entity);
    const glm::vec3 at = transform.position;
    state.push_back(fmt::format("at {}, {}, {} with {} hp", at.x, at.y, at.z, target ? target->hp : 0));
  });
  return state;
}

TEST(Repeat, TheSameSeedAndInputGiveTheSameStateOnAnyNumberOfWorkers) {
  const std::vector<std::string> first = FinalState(7, 1);
  EXPECT_EQ(FinalState(7, 1), first);
  EXPECT_EQ(FinalState(7, 4), first);
  EXPECT_NE(FinalState(8, 1), first);
}

}  // namespace
