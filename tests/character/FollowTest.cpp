/*
 * Checks how entities pick a target, turn to it and move after it, from single followers up to a
 * crowd stepped on several threads. A look component searches nearby bodies and stores its choice,
 * a follow component turns the distance to its target into a velocity, and characters, physics
 * bodies or bare transforms then carry that out in their own way. A target has to be both set and
 * switched on before it is followed, and a new one takes a frame to show its effect. The last
 * fixture puts these parts together to look for data races and for allocations in a steady state.
 */
#include "bench/support/Measure.h"
#include "character/components/FollowTarget.h"
#include "character/components/LookAt.h"
#include "character/motion/BezierUtility.h"
#include "engine/core/Jobs.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/character/Playground.h"

namespace Kestrova {
namespace {

class Follow : public Playground {
 protected:
  // The entity is written before the switch, so the component is not on with an old target.
  // Setting the entity alone would not start the chase.
  void Aim(ecs::Entity follower, ecs::Entity target) {
    world.Get<FollowTarget>(follower).entity = target;
    world.Switch<FollowTarget>(follower, true);
  }
};

using Rider = Follow;
using Path = Follow;

class Look : public Playground {
 protected:
  ecs::Entity SpawnBall(glm::vec3 at, std::string_view kind = "Static") {
    return Spawn(fmt::format("position: [{}, {}, {}], BodyAuthoring: {{kind: {}, sphere: 0.1, belongsTo: Enemy}}", at.x,
                             at.y, at.z, kind));
  }
  // Lets two frames pass before reading, so that the answer reflects bodies and settings placed
  // just before the call.
  ecs::Entity Choice(ecs::Entity looker) {
    Step(2);
    return world.Get<LookAtTarget>(looker).entity;
  }
};

TEST_F(Follow, TakesItsSpeedFromTheTable) {
  const ecs::Entity target = Spawn("name: Target");
  const ecs::Entity follower = Spawn("FollowTargetAuthoring: {distances: [[1, -1], [3, 5], [6, 0]], speedScale: 2}");
  Aim(follower, target);
  // Speeds are table entries times the scale of 2. Below the first distance the first entry still
  // holds, so 0.5 gives -2. At 3 the entry of 1 is still in force and at 4 it is 5 * 2 = 10, while
  // the last entry already applies at 6. At distance 0 there is no speed at all.
  for (const auto& [distance, speed] : {std::pair{0.0f, 0}, {0.5f, -2}, {2, -2}, {3, -2}, {4, 10}, {6, 0}}) {
    // Clears the velocity left by the previous row, so that a result cannot be carried over.
    world.Set(follower, FollowTargetVelocity());
    position(follower) = {distance, 0, 0};
    Step();
    EXPECT_EQ(world.Get<FollowTargetVelocity>(follower).value, speed) << distance;
  }
}

TEST_F(Follow, AChaserWalksUpToTheHeroAndRunsOnWhenTheHeroIsGone) {
  const ecs::Entity hero = SpawnCharacter({0, 3, 10}, "Gravity: 0");
  const ecs::Entity chaser =
      SpawnCharacter({}, "GroundMaxSpeed: 1",
                     "FollowPlayer: {}, LookAtTarget: {}, FollowTargetAuthoring: {distances: [[1, 0], [3, 5]]}");
  const ecs::Entity player = Control(hero);
  StepSeconds(3);
  // The chaser runs at 5 while more than 3 away and stops within that, which puts it a little past
  // z = 7. The hero's height of 3 is left out: counted in, it would keep the distance above 3 and
  // the chaser running.
  EXPECT_THAT(position(chaser), Near({0, 0, 7.4f}, 0.3f));
  EXPECT_EQ(world.Get<LookAtTarget>(chaser).entity, hero);

  position(hero).z = 50;
  // Two frames get the chaser running again before its target disappears. The follow switch then
  // goes off, but the last velocity stays in force.
  Step(2);
  world.Destroy(std::array{hero, player});
  StepSeconds(1);
  EXPECT_FALSE(world.IsOn<FollowTarget>(chaser));
  EXPECT_THAT(body(chaser).relativeVelocity, Near({0, 0, 5}));
}

TEST_F(Follow, ACharacterWithAParentIsStillSentAcrossTheWorldsGround) {
  const ecs::Entity chaser = SpawnCharacter({0, 0, 2}, "Gravity: 0", "FollowTargetAuthoring: {distances: [[0, 5]]}");
  // The turned parent puts the chaser's local (0, 0, 2) at (2, 0, 0) in the world, so the target
  // lies straight along world z. Mixing local and world positions would send it off at an angle.
  world.Add(chaser, ecs::Parent{Spawn("rotation: [0, 90, 0]")});
  Aim(chaser, Spawn("position: [2, 30, 40]"));
  Step();
  EXPECT_THAT(world.Get<FollowTargetVelocity>(chaser).linear(), Near({0, 0, 5}));
}

TEST_F(Follow, ACharacterOnAMovingPlatformIsSentNowhere) {
  Spawn("position: [0, 2, 0], MovingPlatform: {}, BodyAuthoring: {kind: Kinematic, box: [6, 0.4, 6]}");
  const ecs::Entity chaser =
      SpawnCharacter({0, 2.21f, 0}, "GroundMaxSpeed: 1", "FollowTargetAuthoring: {distances: [[0, 5]]}");
  Step(5);
  // The platform must have become the body's parent first, or the zero input below would prove
  // nothing.
  ASSERT_TRUE(body(chaser).parent);
  Aim(chaser, Spawn("position: [20, 0, 0]"));
  Step(2);
  EXPECT_THAT(control(chaser).MoveVector, Near({}));
}

TEST_F(Follow, AChaserThatReachesTheHeroHurtsByContact) {
  const ecs::Entity hero = SpawnCharacter({0, 0, 5}, "GroundMaxSpeed: 1", "EffectTargetAuthoring: 10");
  Control(hero);
  SpawnCharacter({}, "GroundMaxSpeed: 1", R"(FollowPlayer: {}, FollowTargetAuthoring: {distances: [[0, 5]]},
      EffectAuthoring: {effects: [{time: 9, damages: [{layerMask: Player, value: 3}]}]})");
  StepSeconds(0.5f);
  // After half a second the chaser has covered at most 2.5 of the 5 m, so full health here shows
  // that the damage waits for contact.
  EXPECT_EQ(hp(hero), 10);
  EXPECT_TRUE(StepUntil([&] { return hp(hero) == 7; }));
}

TEST_F(Follow, WithoutASpeedATransformIsHeldOnThePointButOnlyOnceThatIsKnown) {
  TurnCamera({30, 90, 0});
  // The target's scale and turn matter: a world offset of 2 becomes -4 along x, giving 10 - 4 = 6.
  // The camera offset takes the camera's heading of 90 degrees alone, without scale or pitch, and
  // becomes -2 along z.
  const ecs::Entity target = Spawn("position: [10, 0, 0], scale: 2, rotation: [0, 180, 0]");
  const ecs::Entity inWorld = Spawn("position: 7, FollowTargetAuthoring: {offset: [2, 0, 0]}");
  const ecs::Entity inView = Spawn("FollowTargetAuthoring: {offset: [2, 0, 0], space: Camera}");
  const ecs::Entity child =
      member(Spawn("position: 3, rotation: [0, 90, 0], scale: 2, children: [{FollowTargetAuthoring: {}}]"), 1);
  Step();
  for (const ecs::Entity follower : {inWorld, inView, child}) Aim(follower, target);
  // The target's point is not known until a frame after aiming, so the follower has to stay at 7
  // instead of jumping to a default place.
  Step();
  EXPECT_THAT(position(inWorld), Near(glm::vec3(7)));
  Step();
  EXPECT_THAT(position(inWorld), Near({6, 0, 0}));
  EXPECT_THAT(position(inView), Near({10, 0, -2}));
  EXPECT_THAT(forward(inView), Near(engine::kRight));
  // Read in world space, since the child's own position is relative to a parent that is moved,
  // turned and scaled.
  EXPECT_THAT(glm::vec3(ecs::ComputeLocalToWorld(world, child)[3]), Near({10, 0, 0}));

  world.Switch<FollowTarget>(inWorld, false);
  position(inWorld) = glm::vec3(7);
  Step();
  Aim(inWorld, child);
  Step();
  EXPECT_THAT(position(inWorld), Near(glm::vec3(7))) << "the earlier point is forgotten";
}

TEST_F(Follow, ABodyClimbsAndTiltsAsItsUpAllows) {
  // The direction is (0.6, 0.8, 0), so a speed of 5 climbs as (3, 4, 0). FollowTargetUp with its
  // defaults flattens the direction before the speed is applied, hence a full 5 along x. With
  // Pitch the body climbs but its facing stays level.
  const ecs::Entity target = Spawn("position: [300, 400, 0]");
  const struct {
    std::string up;
    glm::vec3 velocity, forward;
  } cases[] = {{"", {3, 4, 0}, {0.6f, 0.8f, 0}},
               {"FollowTargetUp: {}", {5, 0, 0}, engine::kRight},
               {"FollowTargetUp: {control: Pitch}", {3, 4, 0}, engine::kRight}};
  for (const auto& c : cases) {
    const ecs::Entity missile =
        Spawn("BodyAuthoring: {kind: Kinematic, sphere: 0.1}, FollowTargetAuthoring: {distances: [[0, 5]]}, " + c.up);
    Aim(missile, target);
    Step(2);
    EXPECT_THAT(world.Get<physics::Velocity>(missile).linear, Near(c.velocity)) << c.up;
    EXPECT_THAT(forward(missile), Near(c.forward)) << c.up;
  }
}

TEST_F(Rider, IsPlacedOnItsOwnerMovesWithItAndStopsWithIt) {
  for (const std::string kind : {"", "BodyAuthoring: {kind: Kinematic, sphere: 0.1}"}) {
    const ecs::Entity owner =
        Spawn("position: [3, 1, 0], children: [{position: 9, FollowTargetParent: parent, " + kind + "}]");
    const ecs::Entity pet = member(owner, 1);
    Step(3);
    EXPECT_THAT(position(pet), Near({3, 1, 0}));

    // The owner moves 0.1 per frame of 0.02 s, which is the 5 m/s expected of the pet. Ten frames
    // add up to 1 m, and the pet must neither overshoot that nor drift on afterwards.
    for (int frame = 0; frame < 10; ++frame) {
      position(owner).z += 0.1f;
      Step();
    }
    EXPECT_THAT(world.Get<FollowTargetVelocity>(pet).linear(), Near({0, 0, 5}));
    StepSeconds(1);
    EXPECT_THAT(position(pet), Near({3, 1, 1})) << kind;
  }
}

TEST_F(Rider, KeepsItsChaseVelocityForOnePass) {
  const ecs::Entity pet =
      member(Spawn("children: [{FollowTargetParent: parent, FollowTargetAuthoring: {distances: [[0, 5]]}}]"), 1);
  Aim(pet, Spawn("position: [50, 0, 0]"));
  Step(5);
  world.Switch<FollowTarget>(pet, false);
  // The first step after the switch still shows the chase speed, and the second has it cleared.
  for (const float speed : {5, 0}) {
    Step();
    EXPECT_EQ(world.Get<FollowTargetVelocity>(pet).value, speed);
  }
}

TEST_F(Path, AMissileCurvesHomeFromWhereItStarted) {
  // The control point is taken in the missile's starting frame: turned by 90 degrees, (0, 8, 5)
  // lands at (105, 9, 0). Halfway, the height is 0.25 * 1 + 0.5 * 9 + 0.25 * 1 = 5. Speed is the
  // share of the curve covered per second, so half a second reaches the middle, and the missile
  // stays at the end after one second.
  const ecs::Entity missile = Spawn(R"(position: [100, 1, 0], rotation: [0, 90, 0], FollowTargetAuthoring: {},
      BodyAuthoring: {kind: Kinematic, sphere: 0.1}, BezierAuthoring: {speed: 1, points: [[0, 8, 5]]})");
  Aim(missile, Spawn("position: [110, 1, 0]"));
  Step();
  EXPECT_THAT(position(missile), Near({100, 1, 0})) << "it waits to learn where its target is";
  StepSeconds(0.5f);
  EXPECT_THAT(position(missile), Near({105, 5, 0}));
  StepSeconds(1);
  EXPECT_THAT(position(missile), Near({110, 1, 0}));
}

TEST(Bezier, WeighsItsPointsAtEveryOrder) {
  // 28 points make a curve of degree 29, whose largest binomial, 77558760, is beyond what a float
  // holds digit by digit, so this row also tests precision.
  for (const int count : {0, 1, 2, 3, 28}) {
    // Evenly spaced points make a straight line at an even pace; the first of them is lifted by 1.
    std::vector<BezierControlPoint> points;
    for (int i = 1; i <= count; ++i) points.push_back({{i, i == 1, 0}});
    const float degree = count + 1;
    for (const float t : {0.0f, 0.25f, 1.0f}) {
      // This is the weight of the first control point, n * t * (1 - t)^(n - 1) with n = count + 1.
      // Without control points nothing is lifted, so that count needs its own case.
      const float lift = count > 0 ? degree * t * std::pow(1 - t, count) : 0;
      EXPECT_THAT(BezierUtility::Calculate(t, {}, {degree, 0, 0}, points), Near({degree * t, lift, 0}, 1e-4f)) << count;
    }
  }
}

TEST_F(Look, ChoosesTheNearestOfItsClassWithinItsRange) {
  const ecs::Entity near = SpawnBall({1, 0, 0}, "Kinematic");
  const ecs::Entity jumper = SpawnCharacter({0, 2, 0}, "Gravity: 0");
  const ecs::Entity stander = SpawnCharacter({0, 0, 4});
  const ecs::Entity post = SpawnBall({-6, 0, 0});
  // Ground skips the kinematic ball at 1 and the character in the air, and takes the standing
  // character; from 5 onwards the static ball counts as ground too. The airborne character is
  // nearer than 3, so the last row finds nothing.
  const std::pair<std::string, ecs::Entity> cases[] = {{"", near},
                                                       {"minDistance: 1.5", jumper},
                                                       {"location: Ground", stander},
                                                       {"location: Ground, minDistance: 5", post},
                                                       {"location: Air, minDistance: 3", {}}};
  Step(3);
  for (const auto& [settings, expected] : cases) {
    EXPECT_EQ(Choice(Spawn("LookAt: {layerMask: [Enemy, Player], maxDistance: 9, " + settings + "}")), expected)
        << settings;
  }
}

// The search meets bodies in the order of its grid, so the same scene is set out under several headings and in both
// orders: a body nearer along the heading but farther away must not be cut off by one that is met first.
TEST_F(Look, InTheCameraConeTheLeastFarAheadWinsInAnyOrder) {
  float height = 0;
  for (const float yaw : {0, 90, 180, 270}) {
    // The pitch of 40 degrees must not tilt the cone: it would lower the winner's dot from 0.55 to
    // about 0.42, below the limit of 0.5.
    TurnCamera({40, yaw, 0});
    const glm::vec3 ahead = engine::FromEulerDegrees({0, yaw, 0}) * engine::kForward;
    const glm::vec3 right = engine::FromEulerDegrees({0, yaw, 0}) * engine::kRight;
    for (const float side : {1, -1}) {
      // Scenes are stacked 50 apart, far beyond the search range of 9, so bodies of earlier rounds
      // are out of reach.
      const glm::vec3 origin{0, height += 50, 0};
      // The nearest two balls lie outside the cone: this one is behind, and the next has a dot of
      // 1 / 3.16 = 0.32. The winner is 7.2 away with a dot of 4 / 7.2 = 0.55, and it beats the
      // ball straight ahead because 4 along the heading is less than 5.
      SpawnBall(origin - ahead);
      SpawnBall(origin + ahead + 3.f * right);
      if (side > 0) SpawnBall(origin + 5.f * ahead);
      const ecs::Entity wide = SpawnBall(origin + 4.f * ahead + 6 * side * right);
      if (side < 0) SpawnBall(origin + 5.f * ahead);
      const ecs::Entity looker = Spawn("LookAt: {layerMask: Enemy, maxDistance: 9, location: Camera, minDot: 0.5}");
      position(looker) = origin;
      EXPECT_EQ(Choice(looker), wide) << "heading " << yaw << ", side " << side;
    }
  }
}

TEST_F(Look, FacesItsTargetUntilThatIsGone) {
  const std::string look = "LookAt: {layerMask: Enemy, maxDistance: 9}";
  const ecs::Entity hero = SpawnCharacter({}, "GroundMaxSpeed: 1", "ThirdPersonCharacterLookAt: {}, " + look);
  const ecs::Entity turret = member(Spawn("rotation: [0, 50, 0], children: [{" + look + "}]"), 1);
  const ecs::Entity enemy = SpawnBall({-5, 3, 0});
  StepSeconds(1);
  // The enemy hangs 3 above the hero, who still turns on the level.
  EXPECT_THAT(forward(hero), Near(-engine::kRight));

  world.Destroy(enemy);
  EXPECT_FALSE(Choice(hero));
  EXPECT_FALSE(IsFacing(world.Get<ThirdPersonCharacterLookAt>(hero).direction));
  // The turret keeps its last heading when the target is gone. It is read in world space because
  // its parent is turned by 50 degrees.
  EXPECT_THAT(world.Get<ecs::LocalToWorld>(turret).rotation() * engine::kForward, Near(-engine::kRight));
}

TEST_F(Look, APetPrefersItsOwnersTargetKeepsItAndChasesOutsideItsBand) {
  // Table speeds of 0.001 keep owner and pet practically in place, so the distances below stay as
  // written.
  const ecs::Entity owner = Spawn(R"(FollowTargetAuthoring: {distances: [[0, 0.001]]}, children: [{
      FollowTargetParent: parent, FollowTargetAuthoring: {distances: [[0, 0.001]]},
      LookAt: {layerMask: Enemy, maxDistance: 10}, LookAtAndFollow: {minDistance: 3, maxDistance: 15}}])");
  const ecs::Entity pet = member(owner, 1);
  const ecs::Entity other = SpawnBall({0, 0, 1});
  const ecs::Entity prey = SpawnBall({5, 0, 0});
  // The owner's target wins although the other ball is nearer, at 1 against 5.
  world.Get<FollowTarget>(owner).entity = prey;
  // The band runs from 3 to 15: inside it the pet stands, and at 2 it follows. At 12 the prey is
  // beyond the search range of 10 but is still kept.
  for (const auto& [distance, isChasing] : {std::pair{5, false}, {2, true}, {12, false}}) {
    position(prey).x = distance;
    EXPECT_EQ(Choice(pet), prey) << distance;
    EXPECT_EQ(world.IsOn<FollowTarget>(pet), isChasing) << distance;
  }
  // Past 15 the prey is given up, and the pet goes back to its own search and finds the other
  // ball.
  position(prey).x = 16;
  EXPECT_EQ(Choice(pet), other);
  EXPECT_EQ(world.Get<FollowTarget>(pet).entity, other);
}

/// Chasers in a ring around the hero, whose dependants all read or write their owner.
class Horde : public Playground {
 protected:
  Horde() {
    Control(SpawnCharacter({}));
    // One enemy is built from text as a pattern and copied with its children. Two children hover,
    // two push the owner by their offset, and a chain of followers hangs on the pet, so that
    // several dependants meet on the same owner.
    const ecs::Entity first = SpawnCharacter({}, "GroundMaxSpeed: 1", R"(
        FollowPlayer: {}, FollowTargetAuthoring: {distances: [[0, 5]]}, PhysicsGravityFactorAuthoring: 1,
        LookAt: {layerMask: Player, minDistance: 0.5, maxDistance: 3},
        children: [
          {Antigravity: {cooldown: 0.1}}, {Antigravity: {}, LocalTransformToParent: {}}, {LocalTransformToParent: {}},
          {name: Pet, FollowTargetParent: parent, FollowTargetAuthoring: {}, LookAtAndFollow: {},
           LookAt: {layerMask: Player, maxDistance: 3}},
          {FollowTargetParent: parent/Pet, LookAt: {layerMask: Player, maxDistance: 3}, children: [
            {LookAt: {layerMask: Player, maxDistance: 3}}]},
          {LocatorAuthoring: {areas: [{min: 0, max: 5}], actions: [{time: 0.1, areaIndices: [0]}]}}])");
    for (int i = 0; i < 150; ++i) {
      horde.push_back(world.Instantiate(first));
      // 150 steps of 2.4 degrees close the ring of radius 40 exactly.
      position(horde.back()) = engine::FromEulerDegrees({0, i * 2.4f, 0}) * glm::vec3(0, 0.01f, 40);
    }
    // The pattern itself goes, so that the copies in the ring are the only enemies left.
    world.Destroy(first);
  }

  std::vector<ecs::Entity> horde;
};

// Under the thread sanitizer this is also the search for races.
TEST_F(Horde, ClosesInOnSeveralWorkers) {
  // The pool has to stay alive while the world steps, so it is held in a local for the whole test.
  const engine::WorkerPool workers(4);
  StepSeconds(1);
  // A full second at 5 would end at 35; the expected 35.4 leaves room for the frames before the
  // chase starts.
  for (const ecs::Entity enemy : horde) EXPECT_NEAR(glm::length(position(enemy)), 35.4, 0.2);
}

TEST_F(Horde, AllocatesNothingInASteadyStep) {
  // The first half second is for buffers to grow to their working size; just the second half is
  // counted.
  StepSeconds(0.5f);
  EXPECT_EQ(bench::CountAllocations([&] { StepSeconds(0.5f); }), 0);
}

}  // namespace
}  // namespace Kestrova
