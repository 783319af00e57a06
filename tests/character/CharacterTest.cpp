/*
 * Runs characters through a small physics scene and checks how settings, surroundings and input
 * turn into movement. The usual path is to spawn a body from text, write its control input, step
 * the world for a while and compare velocity, position or facing within a tolerance. Later tests
 * cover what moves or holds a character besides its input: stand windows, platforms, hovering, and
 * children or bullets whose displacement is handed on to it. The fixture aliases share one class
 * and differ in the suite name alone. A default frame lasts 0.02 s, and several expected numbers
 * follow from that.
 */
#include "character/components/Antigravity.h"
#include "character/components/LocalTransformToParent.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/SimulationEvent.h"
#include "engine/core/Time.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/character/Playground.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Character = Playground;
using Hover = Playground;
using LocalToParent = Playground;

TEST_F(Character, GroundSpeedFollowsSprintAndSurface) {
  // The slab covers x from 18 to 22, so just the walker at x = 20 stands on it. Its top is at 0.1,
  // which the start height of 0.11 clears.
  Spawn("position: [20, 0, 0], BodyAuthoring: {box: [4, 0.2, 60]}, CharacterFrictionSurface: 0.5");
  // Both factors multiply the ground speed of 4: sprinting gives 4 * 1.5 = 6 and the surface gives
  // 4 * 0.5 = 2.
  const struct {
    float x;
    bool sprint;
    float speed;
  } cases[] = {{0, false, 4}, {5, true, 6}, {20, false, 2}};
  for (const auto& c : cases) {
    const ecs::Entity walker = SpawnCharacter({c.x, 0.11f, 0}, "GroundMaxSpeed: 4, SprintSpeedMultiplier: 1.5");
    control(walker) = {.MoveVector = -engine::kForward, .Sprint = c.sprint};
    StepSeconds(1);
    EXPECT_THAT(body(walker).relativeVelocity, Near({0, 0, -c.speed}));
    EXPECT_THAT(forward(walker), Near(-engine::kForward));
  }
}

TEST_F(Character, ClimbsLowStepsPassesWhatItIgnoresAndReportsWhatStopsIt) {
  // Along z the walker meets the edge of this step at 1, the trigger at 2.5, the tagged box at 4.5
  // and the wall at 7.5.
  Spawn("position: [0, 0.15, 6], BodyAuthoring: {box: [9, 0.3, 10]}");
  Spawn("position: [0, 1, 3], BodyAuthoring: {box: [9, 4, 1], response: Trigger}");
  // Tags are compared as bits: 6 & 2 is not zero, so one shared bit is enough to be ignored, while
  // the wall's 1 & 2 is zero and stops the walker.
  Spawn("position: [0, 1, 5], BodyAuthoring: {box: [9, 4, 1], tags: 6}");
  const ecs::Entity wall = Spawn("position: [0, 1, 8], BodyAuthoring: {box: [9, 4, 1], tags: 1}");
  const ecs::Entity walker =
      SpawnCharacter({}, "GroundMaxSpeed: 5, IgnoredPhysicsTags: 2, StepAndSlopeHandling: {stepHandling: true}");
  control(walker).MoveVector = engine::kForward;
  StepSeconds(2);
  // Two seconds at 5 would carry the walker 10 m, so it is the wall that holds it, 0.4 short of
  // the face and on top of the 0.3 step.
  EXPECT_THAT(position(walker), Near({0, 0.3f, 7.1f}));

  world.Add<SimulationEvent>(walker);
  // The buffer is kept but switched off. The blocked walker must still record the wall in it, once
  // after three steps of pushing, and must not switch it on.
  world.Switch<SimulationEvent>(walker, false);
  Step(3);
  EXPECT_EQ(std::ranges::count(world.Get<SimulationEvent>(walker), wall, &SimulationEvent::entity), 1);
  EXPECT_FALSE(world.IsOn<SimulationEvent>(walker));
}

TEST_F(Character, WalksUpAGentleRampButSlidesAlongASteepOne) {
  for (float x = 0; const auto& [degrees, isClimbed] : {std::pair{25, true}, {75, false}}) {
    // x grows inside this argument list, before the walker below uses it. Ramps 30 wide and 40
    // apart do not meet, so the two cases cannot disturb one another.
    Spawn(fmt::format("position: [{}, 0, 3], rotation: [-{}, 0, 0], BodyAuthoring: {{box: [30, 0.1, 40]}}", x += 40,
                      degrees));
    const ecs::Entity walker = SpawnCharacter({x, 0, 0}, "GroundMaxSpeed: 5");
    // The sideways part is 0.6 of the speed, at most 6 m in two seconds. A steep ramp may take the
    // forward part, but more than 3 m of the sideways part must remain.
    control(walker).MoveVector = {0.6f, 0, 0.8f};
    StepSeconds(2);
    EXPECT_TRUE(body(walker).isGrounded) << degrees;
    EXPECT_GT(position(walker).x, x + 3) << degrees;
    EXPECT_EQ(position(walker).y > 0.1f, isClimbed) << degrees;
  }
}

TEST_F(Character, JumpsInTheAirOnlyAsOftenAsAllowed) {
  const ecs::Entity jumper = SpawnCharacter({}, "JumpSpeed: 10, MaxAirJumps: 2, Gravity: [0, -10, 0]");
  // The second round shows that landing gives the air jumps back.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(StepUntil([&] { return body(jumper).isGrounded; }));
    for (const bool isMade : {true, true, true, false}) {
      control(jumper).Jump = true;
      Step();
      // A jump made in this step leaves 10 less a frame of gravity, about 9.8. Without one, the
      // previous jump has slowed to about 7.6, so 9.5 tells the two apart.
      EXPECT_EQ(body(jumper).relativeVelocity.y > 9.5f, isMade);
      control(jumper).Jump = false;
      Step(10);
    }
  }
}

TEST_F(Character, FliesByItsGravityFactorDragAndAirSpeed) {
  // The wall's near face is at 30.41, right beside the fourth flier at x = 30. That flier pushes
  // into it diagonally and is expected to come to rest, its z speed included.
  Spawn("position: [30.91, 50, 0], BodyAuthoring: {box: [1, 99, 9]}");
  // With drag 20 against gravity 10 the fall settles at 10 / 20 = 0.5. Sprint is held throughout,
  // yet the last flier stays at 3, since the multiplier does not apply in the air.
  const struct {
    std::string settings, components;
    glm::vec3 move, velocity;
  } cases[] = {{"Gravity: [0, -10, 0]", "", {}, {0, -10, 0}},
               {"Gravity: [0, -10, 0]", "PhysicsGravityFactorAuthoring: 0.5", {}, {0, -5, 0}},
               {"Gravity: [0, -10, 0], AirDrag: 20, AirMaxSpeed: 0", "", engine::kForward, {0, -0.5f, 0}},
               {"Gravity: 0, AirMaxSpeed: 3", "", {1, 0, 1}, {}},
               {"Gravity: 0, AirMaxSpeed: 3, SprintSpeedMultiplier: 2", "", engine::kForward, {0, 0, 3}}};
  for (float x = 0; const auto& c : cases) {
    const ecs::Entity flier = SpawnCharacter({std::exchange(x, x + 10), 50, 0}, c.settings, c.components);
    control(flier) = {.MoveVector = c.move, .Sprint = true};
    StepSeconds(1);
    EXPECT_THAT(body(flier).relativeVelocity, Near(c.velocity)) << c.settings;
  }
}

TEST_F(Character, NeitherWalksNorTurnsInAStandWindowButMayJump) {
  const ecs::Entity stander = SpawnCharacter({}, "GroundMaxSpeed: 4", "ThirdPersonCharacterLookAt: {}");
  Step(5);
  world.Get<ThirdPersonCharacterStandTime>(stander) = {{engine::Time::now(), 1}, {100, 1}};
  world.Get<ThirdPersonCharacterLookAt>(stander).direction = engine::FromEulerDegrees({0, -90, 0});
  control(stander) = {.MoveVector = engine::kRight, .Jump = true};
  Step(10);
  EXPECT_EQ(position(stander).x, 0);
  EXPECT_GT(position(stander).y, 1);
  EXPECT_THAT(forward(stander), Near(engine::kForward));

  StepSeconds(1.5f);
  EXPECT_THAT(forward(stander), Near(-engine::kRight));
  // The window that has run out is removed, while the one starting at 100 waits.
  EXPECT_EQ(world.Get<ThirdPersonCharacterStandTime>(stander).size(), 1);
}

TEST(StandTime, IncludesBothEnds) {
  // A window is a start and a length, so {1, 2} lasts from 1 to 3, and 0.9 falls in the gap after
  // the first window ends at 0.5.
  for (const auto& [time, stands] : {std::pair{0.9, false}, {1.0, true}, {3.0, true}, {3.1, false}}) {
    ecs::Buffer<ThirdPersonCharacterStandTime> windows{{0, 0.5f}, {1, 2}};
    EXPECT_EQ(ThirdPersonCharacterStandTime::IsStand(time, windows), stands) << time;
  }
}

TEST_F(Character, RidesAPlatformTurnsWithItAndKeepsItsMomentum) {
  const ecs::Entity platform =
      Spawn("position: [0, 2, 0], MovingPlatform: {}, BodyAuthoring: {kind: Kinematic, box: [6, 0.4, 6]}");
  const ecs::Entity rider = SpawnCharacter({0, 2.21f, 0});
  Step(5);
  // A quarter turn in one second brings forward round to right. The rider stands on the axis, so
  // its 2 m of travel come from the linear part alone.
  world.Get<physics::Velocity>(platform) = {{2, 0, 0}, {0, engine::kPi / 2, 0}};
  StepSeconds(1, 0.01f);
  EXPECT_THAT(position(rider), Near({2, 2.2f, 0}, 0.1f));
  EXPECT_THAT(forward(rider), Near(engine::kRight, 0.1f));

  control(rider).Jump = true;
  Step(3);
  // The rider has left the platform, so the 2 m/s it still has must have passed into its own
  // velocity.
  EXPECT_NEAR(body(rider).relativeVelocity.x, 2, 0.1);
}

constexpr const char* kHover = "Antigravity: {cooldown: 2, duration: 1, startMessageName: Up, endMessageName: Down}";

TEST_F(Hover, HoldsFromTheApexThroughBothTimesThenFalls) {
  const ecs::Entity hero =
      SpawnCharacter({}, "JumpSpeed: 9", fmt::format("PhysicsGravityFactorAuthoring: 1, children: [{{{}}}]", kHover));
  // The status and the messages belong to the child, while the gravity factor and the body it
  // holds up are the hero's.
  const ecs::Entity wings = member(hero, 1);
  const auto state = [&] { return world.Get<AntigravityStatus>(wings).value; };
  Step(3);
  body(hero).Jump(9);
  ASSERT_TRUE(StepUntil([&] { return state() == AntigravityStatus::Value::Enable; }));
  const glm::vec3 apex = position(hero);
  EXPECT_NEAR(apex.y, 1.3, 0.1);
  // Up is out by 1.9 s and Down by 2.9 s, with the hero still at the apex. The fall begins after
  // cooldown and duration together, 2 + 1 = 3 s, so Down does not mark the end of the hover.
  StepSeconds(1.9f);
  EXPECT_THAT(TakeMessages(wings), ElementsAre(test::Heard{"Up"}));
  StepSeconds(1);
  EXPECT_THAT(TakeMessages(wings), ElementsAre(test::Heard{"Down"}));
  EXPECT_THAT(position(hero), Near(apex));
  StepSeconds(0.3f);
  EXPECT_EQ(state(), AntigravityStatus::Value::FallDown);
  StepSeconds(0.5f);
  EXPECT_EQ(state(), AntigravityStatus::Value::Disable);
  EXPECT_TRUE(body(hero).isGrounded);
}

TEST_F(Hover, LetsACharacterWithoutAUsableFactorFall) {
  for (float x = 0; const std::string factor : {"", ", PhysicsGravityFactorAuthoring: 0"}) {
    const ecs::Entity hero = SpawnCharacter({x += 5, 9, 0}, "JumpSpeed: 9", kHover + factor);
    Step(10);
    EXPECT_EQ(world.Get<AntigravityStatus>(hero).value, AntigravityStatus::Value::FallDown);
    EXPECT_LT(position(hero).y, 8.5);
  }
}

TEST_F(Hover, EndsAtOnceWhenTheCharacterDiesInTheAir) {
  const ecs::Entity hero =
      SpawnCharacter({0, 9, 0}, "JumpSpeed: 9", fmt::format("PhysicsGravityFactorAuthoring: 1, {}", kHover));
  Step(3);
  // Four frames are far short of the hover's own times, so Down must come from the death. Up is
  // still listed because no messages were taken before.
  world.Add<FallToDestroy>(hero);
  Step();
  EXPECT_THAT(TakeMessages(hero), ElementsAre(test::Heard{"Up"}, test::Heard{"Down"}));
}

TEST_F(LocalToParent, AChildsMovementBecomesVelocityAndItsHeightLifts) {
  const ecs::Entity hero =
      SpawnCharacter({0, 20, 0}, "Gravity: 0",
                     "PhysicsGravityFactorAuthoring: 1, children: [{LocalTransformToParent: {horizontal: 1}}]");
  const ecs::Entity child = member(hero, 1);
  Step();
  // Sideways, the whole offset counts: 0.2 / 0.02 = 10. Height is compared with the frame before:
  // (0.8 - 1.2) / 0.02 = -20. Gravity is off while the height rises and back on when it sinks.
  const struct {
    glm::vec3 position, velocity;
    float factor;
  } frames[] = {{{0.1f, 0, 0}, {5, 0, 0}, 1}, {{0.1f, 1.2f, 0}, {5, 60, 0}, 0}, {{0.2f, 0.8f, 0}, {10, -20, 0}, 1}};
  for (const auto& frame : frames) {
    position(child) = frame.position;
    Step();
    EXPECT_THAT(body(hero).relativeVelocity, Near(frame.velocity));
    EXPECT_EQ(world.Get<ThirdPersionCharacterGravityFactor>(hero).value, frame.factor);
    // The offset is cleared once it has been used; otherwise the next frame would count it again.
    EXPECT_THAT(position(child), Near({}));
  }
}

TEST_F(LocalToParent, ABulletDragsItsEmitterAcrossTheGroundOnly) {
  const ecs::Entity emitter = SpawnCharacter({0, 2, 0}, "Gravity: 0");
  world.Add<BulletDefinitionData>(emitter);
  world.Add(Spawn("position: [3, 0.5, 4], LocalTransformToParent: {}"), BulletEntity{.parent = emitter});
  Step();
  EXPECT_THAT(position(emitter), Near({3, 2, 4}));
}

}  // namespace
}  // namespace Kestrova
