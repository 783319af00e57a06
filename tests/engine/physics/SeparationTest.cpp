/*
 * Compares the engine's separations and sweeps with Bullet's GJK and EPA solvers on random pairs
 * of shapes. Bullet sees only the hard core of a shape, and the rounding radius is subtracted
 * afterwards. Pairs on which Bullet contradicts itself are skipped, so the tests also count how
 * many pairs were really compared. Cases worked out by hand cover thin walls and shapes that
 * coincide.
 */
#include "engine/physics/collision/Separation.h"

#define BT_USE_DOUBLE_PRECISION
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/RandomShapes.h"

namespace engine::physics {
namespace {

struct Core : btConvexHullShape {
  explicit Core(const Shape& shape) {
    for (const glm::vec3& corner : CornersOf(shape)) addPoint({corner.x, corner.y, corner.z});
    // Bullet pads hulls with a margin by default, which would shift each distance.
    setMargin(0);
  }
};

std::optional<float> AskBullet(const Shape& shape, const Shape& obstacle) {
  const Core a(shape), b(obstacle);
  const btTransform& identity = btTransform::getIdentity();
  btGjkEpaSolver2::sResults results;
  // The first solver fails when the cores overlap; the second then gives the depth as a negative
  // distance. Two spheres of radius 0.5 with centres 3 apart give 3 - 0.5 - 0.5 = 2.
  if (!btGjkEpaSolver2::Distance(&a, identity, &b, identity, {1, 0, 0}, results) &&
      !btGjkEpaSolver2::Penetration(&a, identity, &b, identity, {1, 0, 0}, results, false)) {
    return std::nullopt;
  }
  return static_cast<float>(results.distance) - RadiusOf(shape) - RadiusOf(obstacle);
}

/// Bullet iterates, and now and then stops centimetres short. It is believed when it says the same both ways round.
std::optional<float> ReferenceDistance(const Shape& shape, const Shape& obstacle) {
  const std::optional<float> forth = AskBullet(shape, obstacle), back = AskBullet(obstacle, shape);
  return forth && back && std::abs(*forth - *back) < 1e-3f ? forth : std::nullopt;
}

TEST(Separation, AgreesWithBulletOnRandomPoses) {
  RandomShapes random;
  int apart = 0, overlapping = 0;
  for (int round = 0; round < 8000; ++round) {
    const Shape shape = random.Next(1), obstacle = random.Next(1);
    const std::optional<float> expected = ReferenceDistance(shape, obstacle);
    if (!expected) continue;
    ++(*expected > 0 ? apart : overlapping);

    const Separation separation = Separate(shape, obstacle);
    SCOPED_TRACE(testing::Message() << "round " << round << ", kinds " << shape.index() << obstacle.index());
    ASSERT_NEAR(separation.distance, *expected, 3e-3f);
    // The normal points from the obstacle to the shape. At a distance of -0.3 the shape moves 0.4
    // along it, which must leave a gap of 0.1.
    const Shape moved = Translated(shape, separation.normal * (0.1f - separation.distance));
    ASSERT_NEAR(Separate(moved, obstacle).distance, 0.1f, 3e-3f) << "the normal is not the way out";
    // When apart, the reported position lies on the obstacle's surface, at the full distance from
    // the shape.
    if (*expected > 0) {
      ASSERT_NEAR(Separate(Capsule::Sphere(separation.position, 0), obstacle).distance, 0, 1e-3f);
      ASSERT_NEAR(Separate(Capsule::Sphere(separation.position, 0), shape).distance, *expected, 3e-3f);
    }
  }
  // Without these floors the test could pass by skipping nearly every round.
  EXPECT_GT(apart, 3000);
  EXPECT_GT(overlapping, 1500);
}

TEST(Separation, SweepsStopAtTheFirstTouchThatBulletSees) {
  RandomShapes random;
  int impacts = 0;
  for (int round = 0; round < 600; ++round) {
    const Shape shape = Translated(random.Next(1), {-5, 0, 0}), obstacle = random.Next(1);
    const glm::vec3 displacement = glm::vec3(10, 0, 0) + random.Vector(1);
    const std::optional<Impact> impact = Sweep(shape, displacement, obstacle);
    const auto distanceAt = [&](float fraction) {
      // A pose without a reference counts as touching, which satisfies the checks below.
      return ReferenceDistance(Translated(shape, displacement * fraction), obstacle).value_or(0);
    };

    // The part of the path that must be clear, which is all of it when nothing is hit.
    const float free = impact ? impact->fraction : 1;
    for (int sample = 0; sample < 30; ++sample) ASSERT_GT(distanceAt(free * sample / 30), -3e-3f) << round;
    if (!impact) continue;
    ++impacts;
    ASSERT_NEAR(distanceAt(free), 0, 3e-3f) << round;
    ASSERT_LT(glm::dot(impact->contact.normal, displacement), 1e-2f) << round;
  }
  EXPECT_GT(impacts, 200);
}

TEST(Separation, ALongSweepDoesNotPassThroughAThinWall) {
  const Triangle wall{{0, -5, -5}, {0, 5, -5}, {0, 0, 5}};
  for (const float radius : {0.0f, 0.05f}) {
    const std::optional<Impact> impact = Sweep(Capsule::Sphere({-100, 0, 0}, radius), {1000, 0, 0}, wall);
    ASSERT_TRUE(impact);
    // The wall stands at x = 0, so a radius of 0.05 touches after 99.95 of the 1000 units.
    EXPECT_NEAR(impact->fraction * 1000, 100 - radius, 1e-3f);
    EXPECT_NEAR(impact->contact.normal.x, -1, 1e-4f);
  }
}

TEST(Separation, CoincidentAndDegenerateShapesStillHaveAWayOut) {
  // The way out is the shortest one: both radii for a sphere, sideways for a capsule, and twice
  // the smallest half extent for a box, 2 * 0.25 = 0.5. The triangle is a single point and has no
  // depth, yet still needs a unit normal.
  const struct {
    Shape shape;
    float distance;
  } cases[] = {{Capsule::Sphere({1, 2, 3}, 0.5f), -1},
               {Capsule{{0, 0, 0}, {0, 1, 0}, 0.4f}, -0.8f},
               {Capsule{{0, 0, 0}, {1, 0, 0}, 0.4f}, -0.8f},
               {Box{{}, {1, 0.25f, 2}}, -0.5f},
               {Triangle{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0}};
  for (const auto& c : cases) {
    const Separation separation = Separate(c.shape, c.shape);
    EXPECT_NEAR(separation.distance, c.distance, 1e-5f);
    EXPECT_NEAR(glm::length(separation.normal), 1, 1e-5f);
  }
}

}  // namespace
}  // namespace engine::physics
