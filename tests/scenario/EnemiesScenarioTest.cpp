/*
 * Enemies, pickups and coins are tested one at a time against a hero who stands near the origin.
 * The fixture keeps a copy of her arrows, disarms her and sets her health to a known number, so
 * that a test can tell exact gains and losses. Tests spawn things at fixed places, let time pass
 * or await an event, and then read her components, the gold or the HUD.
 */
#include "battle-extensions/components/GoldMove.h"
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/EffectTarget.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

constexpr int kHeroHp = 1000;

/// The guide's arena without its waves, a hero who stands still and holds her fire, and enemies and pickups placed
/// by hand.
struct EnemiesScenario : testing::Test, test::Scenario {
  // The initialiser runs before the constructor's body, so the arrows are copied while she still
  // has them. A reference would not outlive the removal below.
  EnemiesScenario() : arrows_(world().Get<BulletDefinitionData>(hero())) {
    StopTheWaves();
    world().Remove<BulletDefinitionData>(hero());
    hp() = kHeroHp;
  }

  // Looks the component up at each call and returns a reference, so `hp() = ...` writes to the
  // world.
  int& hp() { return world().Get<EffectTarget>(hero()).hp; }

  /// Her arrows, for a test that lets her shoot.
  const BulletDefinitionData arrows_;
};

TEST_F(EnemiesScenario, EachHunterReachesTheHeroAndHurtsHer) {
  for (const std::string name : {"slime", "runner", "brute", "bat", "spitter", "boss"}) {
    hp() = kHeroHp;
    const ecs::Entity enemy = Spawn("enemies/" + name, {0, 0.1f, -5});
    StepSeconds(5);
    EXPECT_LT(hp(), kHeroHp) << name;
    // The enemy is removed before the next one comes, so a loss can be put down to the one named.
    // Harm that lands in the second after it is wiped out by the reset at the top of the loop.
    world().Destroy(enemy);
    StepSeconds(1);
  }
}

TEST_F(EnemiesScenario, ATouchEndsWhenTheyPart) {
  const ecs::Entity slime = Spawn("enemies/slime", {0, 0.1f, -1});
  Await("a touch", [&] { return hp() < kHeroHp; });
  // Await returned at the first loss, so one touch has been paid for. From ten metres away the
  // slime does not get back within two seconds, and the total stays at a single hit of 5.
  world().Get<ecs::LocalTransform>(slime).position.z = -10;
  StepSeconds(2);
  EXPECT_EQ(hp(), kHeroHp - 5);
}

TEST_F(EnemiesScenario, AHeartHealsOnce) {
  const ecs::Entity heart = Spawn("pickups/heart", {});
  StepSeconds(1);
  // The gain is not cut off at kHeroHp, which is just the number the test starts from.
  EXPECT_EQ(hp(), kHeroHp + 20);
  EXPECT_FALSE(world().Exists(heart));
}

TEST_F(EnemiesScenario, ASwiftBoltLendsHerItsSpeedForAWhile) {
  const auto speed = [&] { return world().Get<ThirdPersonCharacterComponent>(hero()).GroundMaxSpeed; };
  const float before = speed();
  const ecs::Entity swift = Spawn("pickups/swift", {0, 0, -0.5f});
  StepSeconds(1);
  EXPECT_FALSE(world().Exists(swift));
  EXPECT_FLOAT_EQ(speed(), before * 1.4f);
  // The speed is still raised one second after the spawn and must be back to exactly what it was
  // after nine.
  StepSeconds(8);
  EXPECT_FLOAT_EQ(speed(), before);
}

TEST_F(EnemiesScenario, TheHudPointsAtABoltOffTheScreenUntilItComesIntoView) {
  const ecs::Entity swift = Spawn("pickups/swift", {14, 0, 3});
  StepSeconds(1);
  EXPECT_TRUE(Find("Pointer/Arrow"));
  // The bolt is moved, not picked up, so the arrow has to go because of the view alone.
  world().Get<ecs::LocalTransform>(swift).position = {2, 0, 2};
  StepSeconds(1);
  EXPECT_FALSE(Find("Pointer/Arrow"));
}

TEST_F(EnemiesScenario, ABrutesGoldSpringsOutAsACoinAndCountsWhenItReachesTheCounter) {
  // She gets her arrows back before the brute comes, and with 1 health left the brute falls to its
  // first wound.
  world().Add(hero(), arrows_);
  ecs::Query<const MiniGoldMoveStyleComponent> coins;
  const int before = status().gold;
  const ecs::Entity brute = Spawn("enemies/brute", {0, 0.1f, -3});
  world().Get<EffectTarget>(brute).hp = 1;
  Await("the coin", [&] { return coins.Count() == 1; });
  const ecs::Entity coin = coins.Entities().front();
  EXPECT_EQ(status().gold, before) << "the kill pays only when its coin arrives";

  // The component is looked up at each call, so the position is current after any number of steps.
  const auto position = [&] { return world().Get<ecs::LocalTransform>(coin).position; };
  const glm::vec3 start = position();
  // Gravity stops for the coin when it comes to rest on the ground, which is how the landing is
  // told from the flight.
  Await("the landing", [&] { return world().Get<MiniGoldMoveStyleComponent>(coin).stopGravity; });
  EXPECT_LT(position().y, 0.4f);
  EXPECT_GT(glm::distance(start, position()), 1) << "it springs out of the brute";
  EXPECT_EQ(status().gold, before);

  // The coin is destroyed as it arrives, and its 3 gold must be in the count by then.
  Await("the arrival", [&] { return !world().Exists(coin); });
  EXPECT_EQ(status().gold, before + 3);
}

}  // namespace
}  // namespace Kestrova
