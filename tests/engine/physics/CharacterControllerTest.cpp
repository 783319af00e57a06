/*
 * Runs a character through small obstacle courses and checks where it ends up and what its body
 * reports. Each Course holds a floor and one walker; a test adds obstacles, sets the walker's
 * wish, steps the simulation and reads position, grounding, parent or hits. Wishes stay in force
 * until replaced, and obstacles take part from the next step on. The crowd test builds its own
 * playground so that it can vary the number of workers, and the steering tests call their
 * functions directly without a world.
 */
#include "engine/core/Jobs.h"
#include "engine/physics/character/CharacterController.h"
#include "engine/physics/character/Steering.h"
#include "tests/engine/physics/Playground.h"

namespace engine::physics {
namespace {

using glm::vec3;
using test::Walker;

// Gap the controller keeps to surfaces. A walker at rest on the floor, whose top is y = 0,
// therefore stands at y = kSkin.
constexpr float kSkin = CharacterProperties().skin;

/// A floor with one walker standing at the origin.
struct Course : Playground {
  // The floor and hero members are initialised before this body runs, so the first step already
  // sees both.
  Course() { Step(); }

  // These accessors return references, so assigning to position() teleports the walker without any
  // collision test on the way.
  vec3& position() { return PositionOf(hero); }
  CharacterBody& body() { return world.Get<CharacterBody>(hero); }
  Walker& walker() { return world.Get<Walker>(hero); }

  // The wish stays set afterwards, so later steps keep walking until a test clears it.
  void Walk(vec3 wish, float seconds) {
    walker().wish = wish;
    StepSeconds(seconds);
  }
  // Checks after every single step, so one airborne step is enough to fail. The assertion returns
  // from this helper only; the calling test carries on.
  void WalkGrounded(vec3 wish, int steps) {
    walker().wish = wish;
    for (int step = 0; step < steps; ++step) {
      Step();
      ASSERT_TRUE(body().isGrounded) << "at x = " << position().x;
    }
  }
  // The three steps let the walker settle and refresh its grounding. A wish that is already set
  // moves it during them too.
  void PlaceAt(vec3 feet) {
    position() = feet;
    Step(3);
  }

  /// A mesh that rises along X from x = 2.
  void AddRamp(float degrees) {
    // The slope is 20 long and 10 wide. At 30 degrees it climbs 10 over a run of 17.3, so it ends
    // near x = 19.3. Both triangles share the diagonal from left to right + rise, which leaves no
    // gap.
    const vec3 rise = 20.0f * vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
    const vec3 left{2, 0, 5}, right{2, 0, -5};
    world.Create(ecs::LocalTransform(), Collider(std::vector<Leaf>{{Triangle{left, right, right + rise}},
                                                                   {Triangle{left, right + rise, left + rise}}}));
  }

  const ecs::Entity floor = AddFloor();
  const ecs::Entity hero = test::CreateWalker(world, {});
};

TEST(CharacterController, LandsFromAnyHeightAndLosesTheSpeedOfTheFall) {
  // A step lasts 0.02 s, so at speed 500 the walker would travel 10 in one step, twice its height
  // above the floor. Landing then depends on sweeping the path, not on testing the end point.
  for (const float speed : {0.0f, 500.0f}) {
    Course course;
    course.position().y = 5;
    course.body().Jump(-speed);
    course.StepSeconds(1);
    EXPECT_THAT(course.position(), IsNearPoint(vec3(0, kSkin, 0), 1e-3f));
    EXPECT_EQ(course.body().relativeVelocity, vec3());
    EXPECT_EQ(course.body().groundHit.entity, course.floor);
  }
}

TEST(CharacterController, ClimbsOnlyStepsUpToItsLimit) {
  // Without step handling the walker still gets over 0.1 but not 0.3. With it, the limit lies
  // between 0.44 and 0.5.
  const struct {
    float height;
    bool stepHandling, climbs;
  } cases[] = {{0.1f, false, true}, {0.3f, false, false}, {0.3f, true, true},
               {0.44f, true, true}, {0.5f, true, false},  {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    Course course;
    course.walker().settings.stepHandling = c.stepHandling;
    // AddBox takes a centre and a full size: this one starts at x = 2 and its top is at c.height.
    course.AddBox({12, c.height / 2, 0}, {20, c.height, 20});
    course.WalkGrounded({3, 0, 0}, 75);
    // 75 steps at speed 3 would cover 4.5; getting up to speed and onto the step costs some of it.
    // A blocked walker stops a radius of 0.4 and the skin of 0.01 before the face, at 1.59.
    EXPECT_THAT(course.position(), IsNearPoint(c.climbs ? vec3(4.3f, c.height, 0) : vec3(1.6f, 0, 0), 0.1f));
  }
}

TEST(CharacterController, StaysGroundedUpAndDownStairs) {
  Course course;
  // Stair number n has its front at x = 1 + 0.35n and its top at 0.25(n + 1), so the sixth top is
  // at 1.5.
  for (int stair = 0; stair < 6; ++stair) course.AddBox({11 + stair * 0.35f, stair * 0.25f, 0}, {20, 0.5f, 20});
  course.WalkGrounded({3, 0, 0}, 80);
  EXPECT_NEAR(course.position().y, 1.5f + kSkin, 1e-3f);
  // Ten steps more than on the way up, so that it surely comes back past the lowest stair.
  course.WalkGrounded({-3, 0, 0}, 90);
  EXPECT_NEAR(course.position().y, kSkin, 1e-3f);
}

TEST(CharacterController, KeepsItsPaceUpAndDownAGentleRamp) {
  Course course;
  course.AddRamp(30);
  course.WalkGrounded({3, 0, 0}, 100);
  // Measured only after 100 steps, when the walker is well up the ramp, so the bend at its foot
  // does not count.
  const vec3 before = course.position();
  course.WalkGrounded({3, 0, 0}, 50);
  // One second at speed 3 along the slope: 3 cos 30° = 2.598 across and 3 sin 30° = 1.5 up. The
  // pace holds along the surface, not along the horizontal.
  EXPECT_THAT(course.position() - before, IsNearPoint(vec3(2.598f, 1.5f, 0), 0.02f));

  // One second to come to a stop; after that it must not creep down the slope.
  course.Walk({}, 1);
  const vec3 resting = course.position();
  course.StepSeconds(1);
  EXPECT_THAT(course.position(), IsNearPoint(resting, 1e-3f));
  course.WalkGrounded({-3, 0, 0}, 160);
  EXPECT_NEAR(course.position().y, kSkin, 1e-3f);
}

TEST(CharacterController, ASteepRampStopsItAndNeverGroundsIt) {
  Course course;
  course.AddRamp(70);
  course.WalkGrounded({3, 0, 0}, 100);
  // The lower sphere's centre is 0.41 above the floor and must also be 0.41 from the ramp. That
  // puts it 0.41 * (1 - cos 70°) / sin 70° = 0.29 before the foot at x = 2.
  EXPECT_THAT(course.position(), IsNearPoint(vec3(1.71f, kSkin, 0), 0.02f));

  course.walker().wish = {};
  // The ramp is about 2.7 high here, so the walker falls onto it first and has to slide off.
  // isGrounded keeps its value from before the teleport until a step has run.
  course.position() = {3, 6, 0};
  course.Step();
  ASSERT_TRUE(course.StepUntil([&] { return course.body().isGrounded; }, 200));
  EXPECT_EQ(course.body().groundHit.entity, course.floor);
}

TEST(CharacterController, SlidesAlongAWallAndReportsIt) {
  Course course;
  const ecs::Entity wall = course.AddBox({1, 1, 0}, {1, 2, 100});
  // Empty when the wall is not among the walker's stateful hits, which tells no contact apart from
  // the three states.
  const auto stateOfWall = [&]() -> std::optional<StatefulHit::State> {
    for (const StatefulHit& stateful : course.world.Get<StatefulHit>(course.hero)) {
      if (stateful.entity == wall) return stateful.state;
    }
    return std::nullopt;
  };
  course.walker().wish = {3, 0, 3};
  // Stops at the first step that lists the wall, the only one in which the state can be Enter.
  ASSERT_TRUE(course.StepUntil([&] { return stateOfWall().has_value(); }, 20));
  EXPECT_EQ(stateOfWall(), StatefulHit::State::Enter);

  course.StepSeconds(1);
  EXPECT_EQ(stateOfWall(), StatefulHit::State::Stay);
  EXPECT_NEAR(course.position().x, 0.5f - Walker::kRadius - kSkin, 2e-3f);
  // Only the part of the wish that points into the wall is lost; the part along it keeps its full
  // speed of 3.
  EXPECT_THAT(course.body().relativeVelocity, IsNearPoint(vec3(0, 0, 3), 0.01f));
  const CharacterHit hit = course.world.Get<CharacterHit>(course.hero).back();
  EXPECT_THAT(hit.normal, IsNearPoint(-kRight, 1e-4f));
  // The wish drives the walker into the wall again in each step, so there is speed to take away
  // even after a second of sliding.
  EXPECT_GT(hit.velocityBefore.x, 0.5f);
  EXPECT_EQ(hit.velocityAfter, course.body().relativeVelocity);

  // A single step away from the wall: Exit is reported for one step, and the next no longer lists
  // the wall.
  course.Walk({-3, 0, 0}, course.kFrame);
  EXPECT_EQ(stateOfWall(), StatefulHit::State::Exit);
  course.Step();
  EXPECT_EQ(stateOfWall(), std::nullopt);
}

TEST(CharacterController, RestsInACornerWithoutJitter) {
  for (const float opening : {30.0f, 90.0f, 150.0f}) {
    Course course;
    for (const float side : {-1.0f, 1.0f}) {
      // Each wall is shifted outward by half its thickness before it is turned, so the inner faces
      // of both meet at (0, 4) in x and z with the wanted angle between them.
      const glm::quat turn = FromEulerDegrees({0, side * opening / 2, 0});
      course.AddBox(vec3(0, 1, 4) + turn * vec3(-side * 0.5f, 0, 0), {1, 2, 20}, turn);
    }
    // The slight sideways wish breaks the symmetry, so the two walls are not pressed equally.
    course.Walk({0.2f, 0, 3}, 3);
    const vec3 resting = course.position();
    // The centre lies 0.41 from both walls, hence 0.41 / sin(opening / 2) from the corner. For 90
    // degrees that is 0.58, so z = 3.42; for 30 degrees it is 1.58, so z = 2.42.
    EXPECT_NEAR(resting.z, 4 - (Walker::kRadius + kSkin) / std::sin(glm::radians(opening / 2)), 0.01f) << opening;
    for (int step = 0; step < 50; ++step) {
      course.Step();
      ASSERT_THAT(course.position(), IsNearPoint(resting, 1e-4f)) << opening;
    }
  }
}

TEST(CharacterController, PassesThroughWhatIsNotSolidOrIsFilteredOut) {
  Course course;
  // Box takes half extents, unlike AddBox: the wall is 0.4 thick.
  const Box wall{{}, {0.2f, 3, 3}};
  course.AddStatic({1, 0, 0}, {wall, {}, {Response::Trigger}});
  course.AddStatic({2, 0, 0}, {wall, {}, {Response::None}});
  course.AddStatic({3, 0, 0}, {wall, {.collidesWith = 0}});
  course.AddStatic({5, 0, 0}, {wall, {}, {Response::CollideWithEvents}});
  course.Walk({3, 0, 0}, 3);
  // Only the last wall stops the walker. Its face is at 5 - 0.2 = 4.8, less 0.41 for radius and
  // skin.
  EXPECT_NEAR(course.position().x, 4.39f, 0.01f);
}

TEST(CharacterController, IsObstructedByWhatItCannotStandOnUnlessItsProcessorIgnoresThat) {
  struct Ghost final : CharacterController {
    using CharacterController::CharacterController;
    // Accepts only bodies with no tags, so a test can make one body invisible to this controller
    // by tagging it.
    bool CanCollideWithHit(const Hit& hit) const override {
      return collisionWorld().body(hit.bodyIndex).collider.tags == 0;
    }
  };
  Course course;
  course.AddRamp(30);
  course.AddBox({-2, 1, 0}, {1, 2, 1});
  course.world.Get<Collider>(course.AddBox({0, 1, 2}, {1, 2, 1})).tags = 1;
  // Queries see the bodies as of the last step, so the obstacles and the tag have to be in place
  // before it.
  course.Step();

  Ghost ghost(course.world, course.hero, course.walker().settings);
  // The argument is a displacement to sweep along. The box covers x from -2.5 to -1.5: moving by
  // -3 runs into it, while moving by -1 brings the walker's side only to -1.4. The 30 degree ramp
  // is ground to stand on and so no obstruction, and the last box is tagged.
  EXPECT_TRUE(ghost.IsObstructed({-3, 0, 0}));
  EXPECT_FALSE(ghost.IsObstructed({-1, 0, 0}));
  EXPECT_FALSE(ghost.IsObstructed({3, 0, 0}));
  EXPECT_FALSE(ghost.IsObstructed({0, 0, 3}));
}

TEST(CharacterController, IsLaunchedByAnOutsidePushHoweverSlight) {
  for (const float speed : {1.0f, 10.0f}) {
    Course course;
    course.body().Unground();
    course.body().relativeVelocity = {2, speed, 0};
    float highest = 0;
    course.Step();
    EXPECT_FALSE(course.body().isGrounded);
    ASSERT_TRUE(course.StepUntil([&] {
      highest = std::max(highest, course.position().y - kSkin);
      return course.body().isGrounded;
    }));
    // Highest point of a throw, v² / 2g with a gravity of 20: 2.5 for speed 10 and 0.025 for speed
    // 1. The tolerance grows with the speed because the motion advances in whole steps.
    EXPECT_NEAR(highest, speed * speed / 40, speed * 0.015f);
  }
}

TEST(CharacterController, LeavesALedgeOrASharpCrestOnlyAsItsSettingsAsk) {
  // Walks off a block whose top is at y = 50 and whose edge is at x = 2. Gives the velocity at the
  // first airborne step found, or nothing if the walker stays grounded for 100 steps.
  const auto firstAirborneVelocity = [](float dropDegrees, StepAndSlopeSettings settings) -> std::optional<vec3> {
    Course course;
    course.walker() = {{3, 0, 0}, settings};
    course.AddBox({-3, 25, 0}, {10, 50, 10});
    const glm::quat slope = FromEulerDegrees({0, 0, -dropDegrees});
    // The slab is turned about the block's edge, so its top face begins exactly there. A drop of
    // 90 degrees leaves a sheer ledge.
    course.AddBox(vec3(2, 50, 0) + slope * vec3(10, -0.5f, 0), {20, 1, 10}, slope);
    course.PlaceAt({0, 50, 0});
    if (!course.StepUntil([&] { return !course.body().isGrounded; }, 100)) return std::nullopt;
    return course.body().relativeVelocity;
  };
  // By default the walker leaves the ledge level. With the setting off it stays grounded while it
  // rounds the edge, so its velocity has already turned downward when it lets go.
  EXPECT_NEAR(firstAirborneVelocity(90, {}).value().y, 0, 0.1f);
  EXPECT_LT(firstAirborneVelocity(90, {.preventGroundingTowardNoGround = false}).value().y, -1);
  // A 45 degree crest is followed unless a limit is set. With a limit of 30, 45 is too sharp while
  // 20 is still followed.
  EXPECT_FALSE(firstAirborneVelocity(45, {}));
  EXPECT_TRUE(firstAirborneVelocity(45, {.hasMaxDownwardSlopeChange = true, .maxDownwardSlopeChange = 30}));
  EXPECT_FALSE(firstAirborneVelocity(20, {.hasMaxDownwardSlopeChange = true, .maxDownwardSlopeChange = 30}));
}

TEST(CharacterController, RidesAMovingPlatformAndLeavesWithItsMomentum) {
  for (const vec3& velocity : {vec3(2, 0, 0), vec3(2, 3, 0), vec3(2, -3, 0)}) {
    SCOPED_TRACE(velocity.y);
    Course course;
    const ecs::Entity platform = course.AddKinematic({0, 19.5f, 0}, {Box{{}, {2, 0.5f, 2}}});
    course.world.Add<MovingPlatform>(platform);
    course.PlaceAt({0, 20, 0});
    // Set only after the walker has settled on top, so that the ride starts from rest.
    course.VelocityOf(platform).linear = velocity;
    course.WalkGrounded({}, 100);
    EXPECT_EQ(course.body().parent, platform);
    EXPECT_THAT(course.position() - course.PositionOf(platform), IsNearPoint(vec3(0, 0.5f + kSkin, 0), 0.01f));

    course.walker().wish = {0, 0, 3};
    ASSERT_TRUE(course.StepUntil([&] { return !course.body().parent; }, 100));
    // While riding, relativeVelocity is measured against the platform. On leaving, the platform's
    // own velocity is added, its vertical part included.
    EXPECT_THAT(course.body().relativeVelocity, IsNearPoint(velocity + vec3(0, 0, 3), 0.2f));
  }
}

TEST(CharacterController, TurnsWithAPlatformButIsNotCarriedByOtherBodies) {
  for (const bool isPlatform : {true, false}) {
    Course course;
    const ecs::Entity disc = course.AddKinematic({0, 0.5f, 0}, {Box{{}, {5, 0.5f, 5}}});
    if (isPlatform) course.world.Add<MovingPlatform>(disc);
    course.PlaceAt({0, 1, 2});
    course.VelocityOf(disc).angular = {0, kPi / 2, 0};
    course.Step(50);
    // A quarter turn per second for 50 steps is 90 degrees about Y, which takes (0, 1, 2) to (2,
    // 1, 0). Without MovingPlatform the disc turns under a walker that stays where it is.
    EXPECT_THAT(course.position(), IsNearPoint(isPlatform ? vec3(2, 1, 0) : vec3(0, 1, 2), 0.02f));
    // 90 degrees per second over 0.01 s is 0.9 degrees.
    EXPECT_NEAR(ToEulerDegrees(course.body().RotationFromParentDuring(0.01f)).y, isPlatform ? 0.9f : 0, 0.01f);

    // Removes the ground while the walker may still have it as parent; it must fall to the floor
    // instead of holding on to the lost entity.
    course.world.Destroy(disc);
    course.StepSeconds(1);
    EXPECT_EQ(course.body().groundHit.entity, course.floor);
  }
}

TEST(CharacterController, CaughtBetweenAMovingBodyAndAWallItClimbsOverTheMovingOne) {
  Course course;
  course.AddBox({3.5f, 2, 0}, {1, 4, 10});
  const ecs::Entity floe = course.AddKinematic({-3, 0.5f, 0}, {Box{{}, {1, 0.5f, 1}}}, {2, 0, 0});
  course.world.Add<MovingPlatform>(floe);
  // It comes to rest against the wall.
  ASSERT_TRUE(course.StepUntil([&] { return course.PositionOf(floe).x >= 2; }, 200));
  course.VelocityOf(floe).linear = {};
  course.StepSeconds(1);
  // Compares x with itself, so only the height on top of the floe and z are tested.
  EXPECT_THAT(course.position(), IsNearPoint(vec3(course.position().x, 1 + kSkin, 0), 0.01f));
  EXPECT_EQ(course.body().parent, floe);
}

TEST(CharacterController, ShovesLightBodiesAndIsHeldUpByHeavyOnes) {
  // The light crate is pushed along at nearly the full pace, which would give 6 in two seconds.
  // The heavy one holds the walker at about 2 - 1 - 0.41 = 0.59.
  for (const auto& [mass, leastX, mostX] : {std::tuple(0.02f, 4.5f, 6.0f), std::tuple(1000.0f, 0.5f, 0.7f)}) {
    Course course;
    const ecs::Entity crate = course.AddDynamic({2, 0.5f, 0}, {Box{{}, {1, 0.5f, 1}}}, {}, mass);
    course.Walk({3, 0, 0}, 2);
    EXPECT_THAT(course.position().x, testing::AllOf(testing::Gt(leastX), testing::Lt(mostX)));
    // The crate's half width plus the radius is 1.4; the margin of 0.05 allows for slight contact
    // but not for sinking in.
    EXPECT_GT(course.PositionOf(crate).x, course.position().x + 1.35f);
  }
}

TEST(CharacterController, IsPushedOutOfWhatItStartsIn) {
  Course course;
  course.AddBox({1, 1, 0}, {2, 4, 10});
  // Inside the box, which spans x from 0 to 2, and below the floor's top at once. It must come out
  // by the nearer side face and upward.
  course.PlaceAt({0.2f, -0.3f, 0});
  EXPECT_THAT(course.position(), IsNearPoint(vec3(-Walker::kRadius - kSkin, kSkin, 0), 1e-3f));
}

TEST(CharacterController, LandsOnSmallerCharactersButDoesNotClimbThem) {
  Course course;
  const ecs::Entity imp = test::CreateWalker(course.world, {1, 0, 0});
  course.TransformOf(imp).scale = 0.1f;
  course.Walk({3, 0, 0}, 2);
  // Unhindered it would reach nearly 6, so it was stopped in front of the small character and did
  // not step over it.
  EXPECT_THAT(course.position(), IsNearPoint(vec3(0.64f, kSkin, 0), 0.03f));

  course.walker().wish = {};
  // Takes the walker off the ground without giving it speed, before it is dropped from one unit
  // above the small one.
  course.body().Jump(0);
  course.position() = course.PositionOf(imp) + kUp;
  course.StepSeconds(1);
  EXPECT_EQ(course.body().groundHit.entity, imp);
}

TEST(CharacterController, AnyShapeCrossesAHillyMeshWithoutSnaggingOrSinking) {
  const auto ground = [](float x, float z) { return vec3(x, 10 + 0.4f * std::sin(x * 0.7f) * std::cos(z * 0.9f), z); };
  std::vector<Leaf> hills;
  for (int x = -20; x < 20; ++x) {
    for (int z = -20; z < 20; ++z) {
      // Each cell is split along the diagonal between (x + 1, z) and (x, z + 1). Both triangles
      // use the same corner points, so the surface has many inner edges but no gaps.
      hills.push_back({Triangle{ground(x, z), ground(x + 1, z), ground(x, z + 1)}});
      hills.push_back({Triangle{ground(x + 1, z + 1), ground(x + 1, z), ground(x, z + 1)}});
    }
  }
  for (const Shape& shape : {Shape(Capsule::Sphere({0, 0.4f, 0}, 0.4f)), Shape(Box{{{0, 0.4f, 0}}, vec3(0.4f)})}) {
    for (const vec3& wish : {vec3(4, 0, 0), vec3(3, 0, 2.6f)}) {
      Course course;
      course.world.Create(ecs::LocalTransform(), Collider(hills));
      course.world.Set(course.hero, Collider(Leaf{shape}));
      course.position() = {0, 11, 0};
      course.StepSeconds(1);
      course.WalkGrounded(wish, 150);
      // 150 steps are 3 s; counting 2.9 s allows for getting up to speed. The farthest goal, x =
      // 11.6, is well within the mesh.
      EXPECT_THAT(course.position(), IsNearPoint(ground(wish.x * 2.9f, wish.z * 2.9f), 0.5f));
    }
  }
}

TEST(CharacterController, SwitchedOffItStaysPutButStillBlocks) {
  Course course;
  const ecs::Entity statue = test::CreateWalker(course.world, {2, 0.2f, 0});
  course.world.Switch<CharacterBody>(statue, false);
  course.Walk({3, 0, 0}, 2);
  // It hangs 0.2 above the floor and must not fall, so the comparison is exact.
  EXPECT_EQ(course.PositionOf(statue), vec3(2, 0.2f, 0));
  // Two radii and one skin before the statue: 2 - 0.8 - 0.01.
  EXPECT_NEAR(course.position().x, 1.19f, 0.01f);
}

TEST(CharacterController, NumbersThatAreNotFiniteDoNotSpread) {
  Course course;
  const ecs::Entity lost = test::CreateWalker(course.world, vec3(NAN));
  course.world.Get<Walker>(lost).wish = {1, 0, 0};
  course.body().relativeVelocity = {kInfinity, 0, 0};
  // The infinite velocity and the wish must be dropped rather than clamped: after a spell without
  // any wish the walker has to be at its starting point still.
  course.Walk(vec3(NAN), 0.2f);
  course.Walk({}, 0.2f);
  EXPECT_THAT(course.position(), IsNearPoint(vec3(0, kSkin, 0), 1e-3f));
  EXPECT_TRUE(course.body().isGrounded);
}

TEST(CharacterController, APlatformThatIsNowhereDropsItsRiderWhereItStood) {
  Course course;
  const ecs::Entity platform = course.AddKinematic({20, 0.5f, 0}, {Box{{}, {2, 0.5f, 2}}});
  course.world.Add<MovingPlatform>(platform);
  course.PlaceAt({20, 1, 0});
  course.PositionOf(platform).x = NAN;
  course.StepSeconds(1);
  EXPECT_THAT(course.position(), IsNearPoint(vec3(20, kSkin, 0), 1e-3f));
}

std::vector<vec3> SpreadCrowdFromOneSpot(int workerCount) {
  // No call takes the pool. Declared first, it outlives the playground and all its steps.
  const WorkerPool workers(workerCount);
  Playground playground;
  playground.AddFloor();
  playground.AddBox({1, 1, 0}, {0.1f, 2, 100});
  std::vector<ecs::Entity> crowd;
  for (int index = 0; index < 60; ++index) crowd.push_back(test::CreateWalker(playground.world, {}));
  playground.Step(150);

  std::vector<vec3> positions;
  for (const ecs::Entity entity : crowd) positions.push_back(playground.PositionOf(entity));
  return positions;
}

TEST(CharacterController, CoincidentCharactersPartAlikeOnAnyNumberOfWorkersAndNotThroughWalls) {
  const std::vector<vec3> positions = SpreadCrowdFromOneSpot(1);
  for (const vec3& position : positions) {
    ASSERT_NEAR(position.y, kSkin, 1e-3f);
    // The wall's face is at 0.95, and 0.41 less is 0.54. Anyone squeezed through the wall would be
    // beyond it.
    ASSERT_LT(position.x, 0.56f);
    const auto isDeepInside = [&](vec3 other) { return glm::distance(position, other) < 0.7f; };
    // The count includes the character itself, so 1 means that no other is nearer than 0.7. Two
    // radii make 0.8, which leaves some overlap allowed.
    ASSERT_EQ(std::ranges::count_if(positions, isDeepInside), 1);
  }
  // Exact equality: the result must not depend on the order in which workers finish.
  EXPECT_TRUE(SpreadCrowdFromOneSpot(4) == positions);
}

TEST(Steering, AirMovesNeverRaiseTheSpeedAboveTheLimitNorCutAHigherOne) {
  const struct {
    // Vertical speed is left out of the limit of 5. An addition along the motion is cut at the
    // limit, 4 + 3 giving 5, or dropped if the speed is already 9, while its sideways part still
    // counts. Braking always works, and a reversal ends at -5.
    vec3 velocity, added, expected;
  } cases[] = {{{1, -3, 0}, {1, 1, 0}, {2, -2, 0}}, {{4, 0, 0}, {3, 0, 0}, {5, 0, 0}},
               {{9, 0, 0}, {1, 0, 2}, {9, 0, 2}},   {{9, 0, 0}, {-1, 0, 0}, {8, 0, 0}},
               {{1, 0, 0}, {-9, 0, 0}, {-5, 0, 0}}, {{}, {0, 0, 9}, {0, 0, 5}}};
  for (const auto& c : cases) {
    CharacterBody body{.relativeVelocity = c.velocity};
    MoveInAir(body, c.added, 5);
    EXPECT_THAT(body.relativeVelocity, IsNearPoint(c.expected, 1e-5f));
  }
}

TEST(Steering, TurnsAboutItsOwnUp) {
  const float halfWay = std::log(2.0f);
  // A rate of ln 2 over one second closes half the angle, since 1 - e^(-ln 2) = 0.5. The height in
  // the direction is ignored, so the goal is 90 degrees away and the turn is 45.
  EXPECT_THAT(ToEulerDegrees(TurnToward({}, {1, 5, 0}, halfWay, 1)), IsNearPoint(vec3(0, 45, 0), 1e-3f));
  const glm::quat right = FromEulerDegrees({0, 90, 0});
  // No direction means no turn, and the rotation comes back unchanged.
  EXPECT_EQ(TurnToward(right, {}, halfWay, 1), right);
  EXPECT_THAT(TurnToward(right, kUp, kInfinity, 1) * kForward, IsNearPoint(kForward, 1e-5f));
}

}  // namespace
}  // namespace engine::physics
