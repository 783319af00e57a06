/*
 * Places suction fields at the origin and measures how they move bodies that carry
 * SuctionTargetAuthoring. The first test takes one step per case and turns the displacement into a
 * velocity; the second follows a character from its capture to its release.
 */
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

ecs::Entity SpawnField(test::Arena& arena, const std::string& settings) {
  return arena.Spawn("BodyAuthoring: {sphere: 8, response: Trigger, collidesWith: Enemy}, SuctionAuthoring: " +
                     settings);
}

TEST(Suction, MovesABodyByItsDistanceFromTheCentre) {
  // With the body 2 from the centre, maxDistance 8 weakens the pull to 4 * (1 - 2/8) = 3. A
  // minDistance of 1.98 leaves 0.02 to go, so the step is cut short there, and one of 3 pushes the
  // body outwards. Beyond maxDistance only the tangent speed acts. Height does not count, as the
  // centre at y = 9 shows, and a body on the axis stays put.
  const struct {
    const char* settings;
    int fields;
    float x;
    glm::vec3 velocity;
  } cases[] = {{"{linearSpeed: 4}", 1, 2, {-4, 0, 0}},
               {"{linearSpeed: 4}", 2, 2, {-8, 0, 0}},
               {"{linearSpeed: 4, maxDistance: 8}", 1, 2, {-3, 0, 0}},
               {"{linearSpeed: 4, minDistance: 1.98}", 1, 2, {-1, 0, 0}},
               {"{linearSpeed: 4, minDistance: 3, maxDistance: 4}", 1, 2, {4, 0, 0}},
               {"{linearSpeed: 4, maxDistance: 1, tangentSpeed: [1, 2, 3]}", 1, 2, {-1, 2, -3}},
               {"{linearSpeed: 4, center: [2, 9, 1]}", 1, 2, {0, 0, 4}},
               {"{linearSpeed: 4, tangentSpeed: 1}", 1, 0, {}}};
  for (const auto& c : cases) {
    test::Arena arena;
    for (int i = 0; i < c.fields; ++i) SpawnField(arena, c.settings);
    const ecs::Entity body =
        arena.Spawn("BodyAuthoring: {kind: Kinematic, sphere: 0.2, belongsTo: Enemy}, SuctionTargetAuthoring: {}");
    const glm::vec3 start = arena.position(body) = {c.x, 2, 0};
    arena.Step();
    EXPECT_LT(glm::distance((arena.position(body) - start) / arena.kFrame, c.velocity), 0.01f) << c.settings;
  }
}

TEST(Suction, AVortexHoldsTurnsAndReleasesACharacterWithItsSwirl) {
  test::Arena arena;
  const ecs::Entity vortex =
      SpawnField(arena, "{minDistance: 1, linearSpeed: 5, angularSpeed: 8, tangentSpeed: [0, 0, 1]}");
  const ecs::Entity enemy = arena.SpawnEnemy({4, 0, 0}, "EffectTargetAuthoring: 5, SuctionTargetAuthoring: {}");
  const ecs::Entity corpse = arena.SpawnEnemy({-4, 0, 0}, "EffectTargetAuthoring: 5, SuctionTargetAuthoring: {}");
  arena.world.Switch<EffectTarget>(corpse, false);
  arena.StepSeconds(2);

  const auto& transform = arena.world.Get<ecs::LocalTransform>(enemy);
  EXPECT_FALSE(arena.world.IsOn<physics::CharacterBody>(enemy));
  EXPECT_NEAR(glm::length(transform.position), 1, 0.02f);
  // The position is about one unit long, so a product near -1 means that the enemy faces the
  // centre.
  EXPECT_LT(glm::dot(transform.forward(), transform.position), -0.98f);
  EXPECT_EQ(arena.world.Get<ecs::LocalToWorld>(enemy).position(), transform.position);
  EXPECT_NEAR(arena.position(corpse).x, -4, 0.01f);

  arena.world.Destroy(vortex);
  arena.Step();
  EXPECT_TRUE(arena.world.IsOn<physics::CharacterBody>(enemy));
  // Once the field is gone, the character has its body back and keeps the tangent speed of 1.
  EXPECT_NEAR(glm::length(arena.world.Get<physics::CharacterBody>(enemy).relativeVelocity), 1, 0.01f);
}

}  // namespace
}  // namespace Kestrova
