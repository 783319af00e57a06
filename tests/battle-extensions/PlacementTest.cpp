/*
 * Checks components that place or aim an entity by the hero, by an anchor or by the camera:
 * launches, enemy locks, lines and player locks. The fixture puts a hero at the origin, and tests
 * move her by writing her position, then step so that the systems see it. Several of these
 * components act a single time, so the tests move the hero or the entity afterwards and check that
 * nothing follows.
 */
#include "battle-extensions/components/DelayTime.h"
#include "battle-extensions/components/Locks.h"
#include "character/components/MainCamera.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/battle-extensions/Field.h"
#include "tests/support/Near.h"

namespace Kestrova {
namespace {

auto Near(glm::vec3 expected, float tolerance = 0.03f) { return test::IsNearPoint(expected, tolerance); }

struct Placements : Field {
  // The step lets the hero settle into the world before a test spawns something that looks for
  // her.
  Placements() {
    hero = SpawnCharacter({0, 0, 0});
    Control(hero);
    Step();
  }

  ecs::Entity At(glm::vec3 position, const std::string& components) {
    return Spawn(fmt::format("position: [{}, {}, {}], {}", position.x, position.y, position.z, components));
  }
  // Returns a reference, so that a test can also move an entity by assigning to it.
  glm::vec3& position(ecs::Entity entity) { return get<ecs::LocalTransform>(entity).position; }
  glm::vec3 forward(ecs::Entity entity) { return get<ecs::LocalTransform>(entity).forward(); }
  glm::vec3 velocity(ecs::Entity entity) { return get<physics::Velocity>(entity).linear; }

  ecs::Entity hero;
};

TEST_F(Placements, AForwardLaunchFliesFromItsFirstFrame) {
  // A turn of 90 degrees about the vertical axis points forward from +Z to +X, so the speed of 8
  // lies on x.
  const ecs::Entity shot =
      At({0, 1, 10}, "rotation: [0, 90, 0], Mini_DelayTimeAuthoring: {_speed: 8, _isForward: true}");
  Step();
  EXPECT_THAT(velocity(shot), Near({8, 0, 0}));
}

TEST_F(Placements, ADelayedLaunchAimsOnceAndFliesThere) {
  const ecs::Entity shot =
      At({0, 1, 10}, "Mini_DelayTimeAuthoring: {_time: 0.2, _speed: 8, _maxDistance: 30, _layerMask: Player}");
  Step();
  EXPECT_THAT(forward(shot), Near({0, 0, -1}));
  EXPECT_EQ(velocity(shot), glm::vec3());
  // Moves the hero during the wait. The shot has aimed already and must still fly along -Z, to
  // where she stood. It rests after 6 steps in all and flies after 11, on either side of the 0.2
  // s.
  position(hero) = {10, 0, 10};
  Step(5);
  EXPECT_THAT(velocity(shot), Near({0, 0, 0}));
  Step(5);
  EXPECT_THAT(velocity(shot), Near({0, 0, -8}));
}

TEST_F(Placements, ALaunchStraightOverTheHeroFacesDownAtHer) {
  // Straight down is parallel to the usual up axis, the one case in which a look direction alone
  // does not settle the rotation.
  const ecs::Entity shot =
      At({0, 6, 0}, "Mini_DelayTimeAuthoring: {_time: 0.2, _speed: 8, _maxDistance: 30, _layerMask: Player}");
  Step();
  EXPECT_THAT(forward(shot), Near({0, -1, 0}));
}

TEST_F(Placements, ATurningLaunchFollowsTheHeroUntilItFlies) {
  const ecs::Entity shot = At({0, 1, 10},
                              "Mini_DelayTimeAuthoring: {_time: 0.3, _speed: 8, _maxDistance: 30, "
                              "_layerMask: Player, _isTurnHead: true}");
  Step();
  // From (0, 1, 10) the hero now lies toward +X. With _isTurnHead the shot turns after her while
  // it waits, and leaves in the direction it has at the end.
  position(hero) = {10, 0, 10};
  Step(3);
  EXPECT_THAT(forward(shot), Near({1, 0, 0}, 0.05f));
  ASSERT_TRUE(StepUntil([&] { return velocity(shot) != glm::vec3(); }, 20));
  EXPECT_THAT(velocity(shot), Near({8, 0, 0}, 0.4f));
}

TEST_F(Placements, AForwardLaunchMustNotWait) {
  // The contradiction is refused when the entity is spawned, and the error names the value that
  // _time must have.
  EXPECT_THAT([&] { Spawn("Mini_DelayTimeAuthoring: {_time: 1, _speed: 8, _isForward: true}"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("_time 0")));
}

TEST_F(Placements, AnEnemyLockTakesTheLastAnchorOfItsTagOnce) {
  const ecs::Entity first = At({5, 0, 0}, "Mini_LockEnemyStaticAuthoring: 1");
  At({7, 2, 3}, "Mini_LockEnemyStaticAuthoring: 1");
  At({9, 9, 9}, "Mini_LockEnemyStaticAuthoring: 2");
  // _lockPos picks the axes taken from the anchor: x comes from the last anchor of tag 1, which is
  // 7, while y and z keep the lock's own 4 and 9.
  const ecs::Entity lock = At({0, 4, 9}, "Mini_LockEnemyAuthoring: {_tagIndex: 1, _lockPos: [1, 0, 0]}");
  Step();
  EXPECT_THAT(position(lock), Near({7, 4, 9}));
  world.Destroy(first);
  // Moves the lock away by hand. It has done its work, so it stays there although an anchor of its
  // tag is left.
  position(lock) = {1, 1, 1};
  Step(3);
  EXPECT_THAT(position(lock), Near({1, 1, 1}));
}

TEST_F(Placements, AnEnemyLockWaitsWhileTheLastAnchorOfItsTagHasNoPlace) {
  At({5, 0, 0}, "Mini_LockEnemyStaticAuthoring: 1");
  // Made without a transform, so it is the last anchor of the tag but has no position. The lock
  // does not fall back on the earlier anchor; it waits with its timer at 0 until this one is gone,
  // and then takes x = 5.
  const ecs::Entity placeless = world.Create(Mini_LockEnemyStaticComponent{1});
  const ecs::Entity lock = At({0, 4, 9}, "Mini_LockEnemyAuthoring: {_tagIndex: 1, _lockPos: [1, 0, 0]}");
  Step(3);
  EXPECT_THAT(position(lock), Near({0, 4, 9}));
  EXPECT_EQ(get<Mini_LockEnemyComponent>(lock).timer, 0);
  world.Destroy(placeless);
  Step();
  EXPECT_THAT(position(lock), Near({5, 4, 9}));
}

TEST_F(Placements, AnEnemyLockWithReachTakesItsAxesFromTheHerosBody) {
  position(hero) = {3, 0, 4};
  Step();
  At({7, 2, 3}, "Mini_LockEnemyStaticAuthoring: 1");
  // With a reach, the chosen axes x and z come from the hero at (3, 0, 4), and the remaining y
  // from the anchor, which is 2. The second lock differs only in its layer mask, which does not
  // match her.
  const ecs::Entity lock = At(
      {0, 4, 9}, "Mini_LockEnemyAuthoring: {_tagIndex: 1, _lockPos: [1, 0, 1], _maxDistance: 5, _layerMask: Player}");
  const ecs::Entity unseen =
      At({0, 4, 9}, "Mini_LockEnemyAuthoring: {_tagIndex: 1, _lockPos: [1, 0, 1], _maxDistance: 5, _layerMask: Enemy}");
  Step();
  EXPECT_THAT(position(lock), Near({3, 2, 4}, 0.05f));
  EXPECT_THAT(position(unseen), Near({0, 4, 9})) << "the hero's body was not found, so it stays";
}

TEST_F(Placements, AStaticLineLiesThroughTheCentreNearestTheHero) {
  const struct {
    const char* positionType;
    float angle, cameraYaw;
    // For the hero at (3, 0, 5) and the centre at the origin, an angle of 90 keeps her x and an
    // angle of 0 her z. In the Camera case the camera's yaw of 90 adds to the angle 0, which gives
    // the same place as World with 90.
    glm::vec3 expected;
  } cases[] = {{"World", 90, 0, {3, 0, 0}}, {"World", 0, 0, {0, 0, 5}}, {"Camera", 0, 90, {3, 0, 0}}};
  At({0, 0, 0}, "Mini_LockLineStaticAuthoring: {}");
  position(hero) = {3, 0, 5};
  Step();
  for (const auto& c : cases) {
    world.Singleton<MainCameraTransform>().value.rotation = engine::FromEulerDegrees({0, c.cameraYaw, 0});
    const ecs::Entity line = At({8, 8, 8}, fmt::format("rotation: [0, 45, 0], Mini_LockLineAuthoring: "
                                                       "{{_positionType: {}, _angle: {}}}",
                                                       c.positionType, c.angle));
    Step();
    EXPECT_THAT(position(line), Near(c.expected)) << c.positionType << " " << c.angle;
    EXPECT_THAT(forward(line), Near({0, 0, 1}));
    // Shifts the hero to show that the line does not follow, then shifts her back, because the
    // next case expects her at (3, 0, 5).
    position(hero) += glm::vec3(1);
    Step();
    EXPECT_THAT(position(line), Near(c.expected)) << "placed once";
    position(hero) -= glm::vec3(1);
  }
}

TEST_F(Placements, ADynamicLineTurnsTowardTheHeroAlongTheChosenAxes) {
  At({0, 0, 0}, "Mini_LockLineStaticAuthoring: {}");
  // The 0 in _targetPos leaves out the height: the hero at (3, 4, 3) counts as (3, 0, 3). Unlike a
  // static line, this one turns again when she moves, and its position stays.
  const ecs::Entity line = At({0, 0, 0}, "Mini_LockLineAuthoring: {_type: Dynamic, _targetPos: [1, 0, 1]}");
  position(hero) = {3, 4, 3};
  Step();
  EXPECT_THAT(forward(line), Near(glm::normalize(glm::vec3(1, 0, 1))));
  position(hero) = {-3, 0, 0};
  Step();
  EXPECT_THAT(forward(line), Near({-1, 0, 0}));
  EXPECT_THAT(position(line), Near({0, 0, 0}));
}

TEST_F(Placements, APlayerLockTakesItsAxesFromTheHeroAndTheRestFromTheTarget) {
  At({1, 2, 3}, "Mini_LockPlayerTargetAuthoring: {}");
  position(hero) = {5, 0, 0};
  Step();
  // x comes from the hero, 5, and y and z from the target, 2 and 3. When she moves to -5 the lock
  // stays, as it is placed once.
  const ecs::Entity lock = At({9, 9, 9}, "Mini_LockPlayerComponent: [1, 0, 0]");
  Step();
  EXPECT_THAT(position(lock), Near({5, 2, 3}));
  position(hero) = {-5, 0, 0};
  Step();
  EXPECT_THAT(position(lock), Near({5, 2, 3}));
}

}  // namespace
}  // namespace Kestrova
