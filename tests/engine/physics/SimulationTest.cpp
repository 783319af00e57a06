/*
 * Runs whole scenes through the physics step and checks where bodies end up and which contacts are
 * reported. Each test gets a fresh engine from the fixture, places bodies, steps, and reads the
 * components back. Expected values follow from simple mechanics, with tolerances for the finite
 * step, where fifty default steps make one second. The later tests turn to events, to input that
 * is not finite, and to the poses that are drawn between steps.
 */
#include "engine/physics/dynamics/ContactEvents.h"
#include "engine/physics/dynamics/Interpolation.h"
#include "tests/engine/physics/Playground.h"
#include "tests/engine/physics/RandomShapes.h"

namespace engine::physics {
namespace {

using glm::vec3;
using testing::ElementsAre;
using testing::IsEmpty;

struct SimulationTest : testing::Test, Playground {
  // The hardest setting for the solver, and the one that battles run on.
  SimulationTest() { world.Create(StepSettings{.solverIterations = 1}); }

  const ContactEvents& events = Get<ContactEvents>();
};

TEST_F(SimulationTest, GravityActsOnDynamicBodiesByTheirFactor) {
  const ecs::Entity plain = AddDynamic({}, {Ball(0.1f)});
  const ecs::Entity floating = AddDynamic({5, 0, 0}, {Ball(0.1f)}, {0, 0, 2});
  world.Add(floating, GravityFactor{0});
  const ecs::Entity kinematic = AddKinematic({9, 0, 0}, {Ball(0.1f)});
  // This tips the body's own up axis onto world forward. A quarter turn about that axis leaves up
  // where it is and swings forward to the right, whereas a turn about the world's y axis would
  // move up as well.
  TransformOf(kinematic).rotation = FromEulerDegrees({90, 0, 0});
  VelocityOf(kinematic).angular = {0, kPi / 2, 0};
  Step(50);
  // After one second the plain ball falls at 9.81, and the floating one has covered 2 units at
  // speed 2.
  EXPECT_THAT(VelocityOf(plain).linear, IsNearPoint(vec3(0, -9.81f, 0), 1e-3f));
  EXPECT_THAT(PositionOf(floating), IsNearPoint(vec3(5, 0, 2), 1e-3f));
  EXPECT_EQ(PositionOf(kinematic), vec3(9, 0, 0));
  EXPECT_THAT(TransformOf(kinematic).up(), IsNearPoint(kForward, 1e-3f)) << "it turns about its own axis";
  EXPECT_THAT(TransformOf(kinematic).forward(), IsNearPoint(kRight, 1e-3f));
}

TEST_F(SimulationTest, TumblingBodiesComeToRestOnTheGround) {
  AddFloor();
  // A second ground made of one large triangle at height 5, so that the same shapes are tried on a
  // box and on a triangle.
  AddStatic({0, 5, 50}, {Triangle{{-40, 0, -9}, {40, 0, -9}, {0, 0, 20}}});
  const struct {
    Shape shape;
    // Height of the centre above the ground at rest. The capsule has to fall onto its side, which
    // leaves it at its radius.
    float restingHeight;
  } cases[] = {{Ball(0.3f), 0.3f}, {Box{{}, vec3(0.5f)}, 0.5f}, {Capsule{{0, -0.5f, 0}, {0, 0.5f, 0}, 0.2f}, 0.2f}};
  std::vector<std::pair<ecs::Entity, float>> bodies;
  for (const vec3& ground : {vec3(), vec3(0, 5, 50)}) {
    for (const auto& c : cases) {
      // The running count spaces the bodies 5 apart along x, so they do not meet.
      const ecs::Entity body = AddDynamic(ground + vec3(bodies.size() * 5.0f - 20, 3, 0), {c.shape}, {1, 0, 0});
      TransformOf(body).rotation = FromEulerDegrees({20, 10, 35});
      // Drains the spin, so that round shapes can stop rolling.
      world.Add(body, Damping{.angular = 2});
      bodies.emplace_back(body, ground.y + c.restingHeight);
    }
  }
  StepSeconds(10);
  for (const auto& [body, height] : bodies) {
    const vec3 resting = PositionOf(body);
    EXPECT_NEAR(resting.y, height, 0.01f);
    // Being at the right height is not enough: another second must not make the body creep.
    StepSeconds(1);
    EXPECT_THAT(PositionOf(body), IsNearPoint(resting, 0.005f)) << height;
  }
}

TEST_F(SimulationTest, BoxesStack) {
  // Puts back the default settings, as the fixture's single solver iteration is not what this
  // stack is tested with.
  world.Singleton<StepSettings>() = {};
  AddFloor();
  ecs::Entity top;
  // The boxes start at 0.6, 1.7 and 2.8 with gaps of 0.1, and settle at 0.5, 1.5 and 2.5.
  for (int level = 0; level < 3; ++level) top = AddDynamic({0, 0.6f + level * 1.1f, 0}, {Box{{}, vec3(0.5f)}});
  StepSeconds(5);
  EXPECT_THAT(PositionOf(top), IsNearPoint(vec3(0, 2.5f, 0), 0.05f));
}

TEST_F(SimulationTest, ABounceStartsAtTheSurfaceAndReachesItsShareOfTheHeight) {
  AddFloor();
  // The ball falls 4 units before it touches. Half the speed is kept, and height goes with the
  // square of speed, so it rises 4 * 0.25 = 1 above its resting 0.5.
  const ecs::Entity ball = AddDynamic({0, 4.5f, 0}, {Ball(0.5f), {}, {.restitution = 0.5f}});
  ASSERT_TRUE(StepUntil([&] { return VelocityOf(ball).linear.y > 0; }));
  EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.01f);
  ASSERT_TRUE(StepUntil([&] { return VelocityOf(ball).linear.y < 0; }));
  EXPECT_NEAR(PositionOf(ball).y, 1.5f, 0.07f);
  StepSeconds(3);
  EXPECT_THAT(VelocityOf(ball).linear, IsNearPoint(vec3(), 1e-3f));
}

TEST_F(SimulationTest, FastBodiesNeitherTunnelNorGlanceOffWhatTheyPass) {
  world.Singleton<StepSettings>().gravity = {};
  // At 300 units per second a ball covers 6 in a step, so it would go from 6 to 12 without ever
  // overlapping this wall. The near face is at 9.99, which stops a radius of 0.05 at 9.94.
  AddBox({10, 0, 0}, {0.02f, 2, 2});
  const ecs::Entity hitting = AddDynamic({}, {Ball(0.05f)}, {300, 0, 0});
  // The wall ends at z = 1, so this ball clears it by 0.15 and must keep its exact velocity.
  const ecs::Entity passing = AddDynamic({0, 0, 1.2f}, {Ball(0.05f)}, {300, 0, 0});
  const ecs::Entity resting = AddDynamic({9, 0, 20}, {Ball(0.1f)}, {}, 3);
  const ecs::Entity striker = AddDynamic({0, 0, 20}, {Ball(0.1f)}, {200, 0, 0});
  Step(5);
  EXPECT_NEAR(PositionOf(hitting).x, 9.94f, 0.01f);
  EXPECT_EQ(VelocityOf(passing).linear, vec3(300, 0, 0));
  // Momentum is shared without a bounce: 1 * 200 over a total mass of 4 gives 50 for both.
  for (const ecs::Entity ball : {resting, striker})
    EXPECT_THAT(VelocityOf(ball).linear, IsNearPoint(vec3(50, 0, 0), 0.01f));
}

TEST_F(SimulationTest, DeflectedStruckAndSpinningBodiesStayInARoomWithThinWalls) {
  std::vector<Leaf> walls;
  for (int axis = 0; axis < 3; ++axis) {
    vec3 out, u, v;
    out[axis] = 3;
    // The corners reach far past the room, so that one triangle covers a whole 6 by 6 side and
    // leaves no gap at the edges.
    u[(axis + 1) % 3] = v[(axis + 2) % 3] = 20;
    for (const vec3& center : {out, -out}) walls.push_back({Triangle{center + u, center + v, center - u - v}});
  }
  world.Create(ecs::LocalTransform(), Collider(walls));

  RandomShapes random;
  std::vector<ecs::Entity> bodies;
  for (const Shape& shape : {Shape(Ball(0.15f)), Shape(Box{{}, vec3(0.15f)}), Shape(Capsule{{}, kUp * 0.4f, 0.1f})}) {
    // At 400 a body can cross more than the width of the room in one step.
    for (const float speed : {0, 20, 50, 100, 200, 400}) {
      bodies.push_back(AddDynamic(random.Vector(2), {shape, {}, {.restitution = 0.5f}}, random.Vector(speed)));
    }
  }
  StepSeconds(2);
  for (const ecs::Entity body : bodies) {
    // The capsule's origin is at one of its ends, so the centre of the bounds is tested rather
    // than the position.
    const vec3 center = collisionWorld.FindBody(body)->WorldBounds().center();
    EXPECT_TRUE(Bounds::Around({}, vec3(3)).Contains(center)) << "body " << body.index;
  }
}

// Several bodies share the zone's place, but only the visitor may be reported. The second static
// ball does not move, the next ignores contacts by its response, and the one after by its mask. A
// body counts as moving when it has a velocity component, even a zero one.
TEST_F(SimulationTest, TriggersReportEachPairOnceInEveryStepWhenOneOfThemMoves) {
  const Material trigger{Response::Trigger};
  const ecs::Entity zone = AddStatic({}, {Ball(1), {}, trigger});
  AddStatic({}, {Ball(0.1f)});
  AddKinematic({}, {Ball(0.1f), {}, {Response::None}});
  AddKinematic({}, {Ball(0.1f), {.collidesWith = 0}});
  // The first leaf is 9 units up and out of reach, so the event must name leaf 1.
  const ecs::Entity visitor = world.Create(ecs::LocalTransform(), Velocity(),
                                           Collider(std::vector<Leaf>{{Capsule::Sphere({0, 9, 0}, 1)}, {Ball(0.1f)}}));
  // Both are triggers, and the pair must still appear once rather than once from either side.
  const ecs::Entity first = AddKinematic({20, 0, 0}, {Ball(1), {}, trigger});
  const ecs::Entity second = AddKinematic({21, 0, 0}, {Ball(1), {}, trigger});
  for (int step = 0; step < 2; ++step) {
    Step();
    EXPECT_THAT(events.triggers, ElementsAre(ContactEvent{first, 0, second, 0}, ContactEvent{zone, 0, visitor, 1}));
  }
  // At 1.2 the visitor is beyond the joined radii of 1.1. The empty list also shows that events do
  // not carry over from earlier steps.
  PositionOf(visitor).x = 1.2f;
  world.Destroy(first);
  Step();
  EXPECT_THAT(events.triggers, IsEmpty());
  EXPECT_THAT(events.collisions, IsEmpty());
}

TEST_F(SimulationTest, CollisionsAreReportedWhereALeafAsks) {
  const ecs::Entity floor = AddFloor();
  // This ball lies on the same floor with the default response, and must stay out of the list.
  AddDynamic({5, 0.5f, 0}, {Ball(0.5f)});
  const ecs::Entity loud = AddDynamic({0, 3, 0}, {Ball(0.5f), {}, {Response::CollideWithEvents}});
  ASSERT_TRUE(StepUntil([&] { return !events.collisions.empty(); }));
  EXPECT_NEAR(PositionOf(loud).y, 0.5f, 0.01f);
  // A contact that lasts is still reported, as one event in the latest step.
  Step(20);
  EXPECT_THAT(events.collisions, ElementsAre(ContactEvent{loud, 0, floor, 0}));
}

// The faulty bodies are set around a sound one: one stands on it and two touch its sides. It must
// stay where it is, and the body with the broken velocity must keep its place too.
TEST_F(SimulationTest, NumbersThatAreNotFiniteDoNotSpread) {
  AddFloor();
  const ecs::Entity lower = AddDynamic({0, 0.5f, 0}, {Ball(0.5f)});
  const ecs::Entity upper = AddDynamic({0, 1.5f, 0}, {Ball(0.5f)}, vec3(NAN));
  AddDynamic(vec3(kInfinity), {Ball(0.5f)});
  const float weightless = 0;
  AddDynamic({1, 0.5f, 0}, {Ball(0.5f)}, {}, weightless);
  world.Get<Mass>(AddDynamic({-1, 0.5f, 0}, {Ball(0.5f)})).inverseInertia = vec3(NAN);
  Step(5);
  EXPECT_THAT(PositionOf(lower), IsNearPoint(vec3(0, 0.5f, 0), 0.02f));
  EXPECT_THAT(PositionOf(upper), IsNearPoint(vec3(0, 1.5f, 0), 0.02f));
}

TEST_F(SimulationTest, InterpolationSmoothsStepsButNotTeleportsOrTurning) {
  AddFloor();
  const ecs::Entity body = AddKinematic({0, 9, 0}, {Ball(0.1f)}, {3, 0, 0});
  world.Add<ecs::LocalToWorld>(body);
  world.Add<Interpolation>(body);
  const ecs::Entity walker = test::CreateWalker(world, {});
  world.Get<test::Walker>(walker).wish = {3, 0, 0};
  // Gives the walker time to reach the speed it wishes for.
  Step(100);

  for (const ecs::Entity entity : {body, walker}) {
    const auto drawn = [&] { return world.Get<const ecs::LocalToWorld>(entity).pose(); };
    for (int frame = 0; frame < 10; ++frame) {
      const float before = drawn().position.x;
      TransformOf(entity).rotation = FromEulerDegrees({0, frame, 0});
      // The frame is shorter than a physics step, so some frames run no step at all. The drawn
      // position must still advance by 3 * 0.007 = 0.021, while the rotation set just above shows
      // at once.
      Step(1, 0.007f);
      EXPECT_NEAR(drawn().position.x - before, 0.021f, 1e-4f);
      EXPECT_NEAR(ToEulerDegrees(drawn().rotation).y, frame, 1e-3f);
    }
    // A jump must be drawn in full in the very next frame, however short, and not blended from the
    // old place.
    PositionOf(entity).z = 50;
    Step(1, 1e-4f);
    EXPECT_EQ(drawn().position.z, 50);
  }

  // The body's own height of 9 is now relative to its parent, so it is drawn at 100 + 9.
  world.Add(body, ecs::Parent{world.Create(ecs::LocalTransform{{0, 100, 0}}, ecs::LocalToWorld())});
  Step();
  EXPECT_EQ(world.Get<const ecs::LocalToWorld>(body).position().y, 109);
}

}  // namespace
}  // namespace engine::physics
