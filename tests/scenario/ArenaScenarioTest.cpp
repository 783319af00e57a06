/*
 * Pickups and a leaping enemy are tested in the running game by placing them in an arena that is
 * otherwise quiet. The fixture stops the waves and disarms the hero, so that changes to her health
 * or cooldowns come from what a test spawns. A test then steps the game for a set time, or awaits
 * a state, and reads the components or the drawn frame.
 */
#include <cmath>
#include <optional>

#include "character/components/Antigravity.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The guide's arena without its waves, and a hero who does not shoot, with drops and enemies put where a test wants.
struct ArenaScenario : testing::Test, test::Scenario {
  ArenaScenario() {
    StopTheWaves();
    // Without this component she fires nothing, so a pouncer is not shot down while it is watched.
    world().Remove<BulletDefinitionData>(hero());
  }

  /// Puts it that far from where she stands.
  ecs::Entity SpawnNearHer(std::string_view name, glm::vec3 offset) { return Spawn(name, heroPosition() + offset); }
};

TEST_F(ArenaScenario, AVigourPickupGivesBackAFifthOfHerHealthAndNoMore) {
  StepSeconds(1);
  auto& target = world().Get<EffectTarget>(hero());
  const int hpMax = world().Get<const EffectTargetData>(hero()).hpMax;
  target.hp = hpMax / 2;
  SpawnNearHer("pickups/vigour", {0, 0, -0.5f});
  StepSeconds(1);
  // Both divisions are of integers. With a full health of 1000 she goes from 500 to 700.
  EXPECT_EQ(target.hp, hpMax / 2 + hpMax / 5);

  // Three points are missing, far less than a fifth, so the gain has to be cut off at the maximum.
  target.hp = hpMax - 3;
  SpawnNearHer("pickups/vigour", {0, 0, -0.5f});
  StepSeconds(1);
  EXPECT_EQ(target.hp, hpMax) << "never above her full health";
  StepSeconds(3);
  EXPECT_EQ(target.hp, hpMax) << "nothing is taken back";
}

TEST_F(ArenaScenario, EachHastePickupShortensHerCooldownsForTheRestOfTheRun) {
  StepSeconds(1);
  const auto scale = [&] { return world().Get<const SkillCooldownScale>(hero()).value; };
  const float before = scale();
  SpawnNearHer("pickups/haste", {0, 0, -0.5f});
  StepSeconds(1);
  EXPECT_NEAR(scale(), before * 0.9f, 1e-5f);
  // The factors multiply: 0.9 * 0.9 = 0.81. The longer wait shows that neither pickup wears off
  // within ten seconds.
  SpawnNearHer("pickups/haste", {0, 0, -0.5f});
  StepSeconds(10);
  EXPECT_NEAR(scale(), before * 0.81f, 1e-5f);
}

// Thrown up, a pouncer hovers; then it hangs a moment longer and drops much faster than it would fall.
TEST_F(ArenaScenario, APouncerHangsAtTheTopThenDropsHard) {
  StepSeconds(1);
  const ecs::Entity pouncer = Spawn("enemies/pouncer", {0, 5, -7});
  const auto height = [&] { return world().Get<const ecs::LocalTransform>(pouncer).position.y; };
  const auto status = [&] { return world().Get<const AntigravityStatus>(pouncer).value; };
  Await("its fall", [&] { return status() == AntigravityStatus::Value::FallDown; });
  const float top = height(), ground = world().Get<const ecs::LocalTransform>(hero()).position.y;
  // In a quarter of a second a free fall would already cover about 0.3 metres, well beyond the
  // tolerance.
  StepSeconds(0.25f);
  EXPECT_NEAR(height(), top, 0.05f) << "it hangs";
  float seconds = 0;
  // The limit of three seconds ends the loop if it never lands, and the expectation on the time
  // then fails.
  while (!world().Get<const physics::CharacterBody>(pouncer).isGrounded && seconds < 3) {
    Step();
    seconds += test::TestEngine::kFrame;
  }
  // A free fall from rest takes sqrt(2h / g). From five metres that is about 1.01 seconds, so the
  // drop must take less than 0.1 + 0.76 = 0.86. The hang before it is not included.
  const float plainFall = std::sqrt(2 * (top - ground) / 9.81f);
  EXPECT_LT(seconds, 0.1f + 0.75f * plainFall) << "from " << top - ground << " m";
}

// Seen from above, only its shadow tells how high a pouncer hangs.
TEST_F(ArenaScenario, APouncersShadowStaysOnTheGroundWhileItHangs) {
  StepSeconds(1);
  const ecs::Entity pouncer = SpawnNearHer("enemies/pouncer", {0, 5, -7});
  Await("its hang",
        [&] { return world().Get<const AntigravityStatus>(pouncer).value != AntigravityStatus::Value::Disable; });
  const test::Frame seen = Look();
  const glm::vec3 at = world().Get<const ecs::LocalToWorld>(pouncer).position();
  // Unless the pouncer is well off the ground, a shadow drawn at its own height could pass for one
  // on the ground.
  ASSERT_GT(at.y, 2);
  std::optional<glm::vec3> shadow;
  for (const test::Drawn& drawn : seen.Of("enemies/parts/shadow")) {
    // Shadows are matched by horizontal distance alone, since the height is what the test is about
    // to check.
    if (glm::length(glm::vec2(drawn.position().x - at.x, drawn.position().z - at.z)) < 0.05f) shadow = drawn.position();
  }
  ASSERT_TRUE(shadow);
  EXPECT_NEAR(shadow->y, 0.03f, 0.02f);
}

}  // namespace
}  // namespace Kestrova
