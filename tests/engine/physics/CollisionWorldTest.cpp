/*
 * Tests the casts and distance queries that run against the collision world. Entities enter that
 * world only when a step runs, so each test creates its bodies, steps, and then asks. Most queries
 * use a collector that records and rejects what it is offered, which exposes the raw candidates
 * after filtering. The last test compares these with a plain loop over all leaves, and answers
 * given alone with answers given in parallel.
 */
#include "engine/core/Jobs.h"
#include "engine/physics/collision/Separation.h"
#include "tests/engine/physics/Playground.h"
#include "tests/engine/physics/RandomShapes.h"

namespace engine::physics {
namespace {

using glm::vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Notes what it is offered, and rejects it all.
struct Offers final : HitCollector {
  using HitCollector::HitCollector;

  // Rejecting a hit leaves the search as wide as it was, so farther candidates are offered too. An
  // accepting collector would not show them reliably.
  bool AddHit(const Hit& hit) override {
    entities.push_back(hit.entity);
    leaves.emplace_back(hit.entity, hit.colliderKey, hit.fraction);
    return false;
  }

  // An entity appears once for each leaf offered, so a compound body can be listed several times.
  std::vector<ecs::Entity> entities;
  std::vector<std::tuple<ecs::Entity, ColliderKey, float>> leaves;
};

struct CollisionWorldTest : testing::Test, Playground {
  // The query returns false since no hit was accepted, whatever was found; the answer is in the
  // collector.
  std::vector<ecs::Entity> Near(const Probe& probe, float range) {
    Offers offers(range);
    EXPECT_FALSE(collisionWorld.Distance(probe, offers));
    return offers.entities;
  }
  std::vector<ecs::Entity> Along(const Probe& probe, vec3 displacement) {
    // Limit on the fraction of the displacement: 1 covers the whole path.
    Offers offers(1);
    EXPECT_FALSE(collisionWorld.Cast(probe, displacement, offers));
    return offers.entities;
  }
};

TEST_F(CollisionWorldTest, AHitTellsWhichLeavesMetAndWhere) {
  const Collider dumbbell(std::vector<Leaf>{{Capsule::Sphere({0, 0, -2}, 0.5f)},
                                            {Capsule::Sphere({0, 0, 2}, 0.5f), {.belongsTo = 4}, {Response::Trigger}}});
  // The turn takes local +Z to -X and the scale doubles everything, so leaf 1 is a ball of radius
  // 1 at x = 6 and leaf 0 lies behind it at x = 14.
  const ecs::Entity entity = world.Create(ecs::LocalTransform{{10, 0, 0}, FromEulerDegrees({0, -90, 0}), 2}, dumbbell);
  Step();

  // Leaf 0 of the probe passes high above the target, so the hit must name leaf 1 on both sides.
  const Collider pair(std::vector<Leaf>{{Capsule::Sphere({0, 9, 0}, 1)}, {Ball(1)}});
  ClosestHitCollector cast(1);
  ASSERT_TRUE(collisionWorld.Cast(Probe(pair, {}), {20, 0, 0}, cast));
  EXPECT_EQ(std::tuple(cast.closest.entity, cast.closest.colliderKey, cast.closest.probeKey), std::tuple(entity, 1, 1));
  // The balls touch when their centres are 2 apart, at x = 4 of 20, hence 0.2. They meet at x = 5,
  // and the normal points back toward the probe.
  EXPECT_NEAR(cast.closest.fraction, 0.2f, 1e-5f);
  EXPECT_THAT(cast.closest.position, IsNearPoint(vec3(5, 0, 0), 1e-4f));
  EXPECT_THAT(cast.closest.normal, IsNearPoint(-kRight, 1e-4f));
  EXPECT_EQ(cast.closest.material.response, Response::Trigger);
  EXPECT_EQ(collisionWorld.body(cast.closest.bodyIndex).collider.FilterOf(1).belongsTo, 4u);

  // A copy, so moving it leaves the world's body alone. Leaf 1 now has its centre at 4.25 - 4 =
  // 0.25, and the origin lies 0.75 deep inside it, which a distance query gives as a negative
  // number.
  Body elsewhere = *collisionWorld.FindBody(entity);
  elsewhere.pose.position.x = 4.25f;
  ClosestHitCollector inside(0);
  ASSERT_TRUE(elsewhere.Distance(Probe::Point({}, {}), inside));
  EXPECT_NEAR(inside.closest.fraction, -0.75f, 1e-5f);
}

TEST_F(CollisionWorldTest, LayersGroupsAndTheIgnoredEntityFilterQueries) {
  const ecs::Entity body = AddStatic({}, {Ball(1), {.belongsTo = 1, .collidesWith = 2, .group = 7}});
  const ecs::Entity shy = AddStatic({}, {Ball(1), {.belongsTo = 1, .collidesWith = 2, .group = -7}});
  Step();
  // Both sides must agree: each filter's collidesWith has to include the other's belongsTo. The
  // next two probes each fail on one side only.
  EXPECT_THAT(Near(Probe::Point({}, {2, 1}), 1), UnorderedElementsAre(body, shy));
  EXPECT_THAT(Near(Probe::Point({}, {2, 2}), 1), IsEmpty());
  EXPECT_THAT(Near(Probe::Point({}, {1, 1}), 1), IsEmpty());
  // An equal positive group makes a hit even though the layers are empty; an equal negative one
  // prevents it even though the layers match. Groups that differ leave the decision to the layers.
  EXPECT_THAT(Near(Probe::Point({}, {0, 0, 7}), 1), ElementsAre(body));
  EXPECT_THAT(Near(Probe::Point({}, {2, 1, -7}), 1), ElementsAre(body));
  EXPECT_THAT(Near(Probe::Point({}, {2, 1}).Ignoring(body), 1), ElementsAre(shy));
}

TEST_F(CollisionWorldTest, FollowsEntitiesAsTheyComeMoveAndGo) {
  // The child's offset of 1 is doubled and turned toward +X, which puts it at (2, 5, 0) with
  // radius 0.2. The probe at 2.15 touches it only if the parent's scale reaches the radius as
  // well.
  const ecs::Entity anchor = world.Create(ecs::LocalTransform{{0, 5, 0}, FromEulerDegrees({0, 90, 0}), 2});
  const ecs::Entity child = AddStatic({0, 0, 1}, {Ball(0.1f)});
  world.Add(child, ecs::Parent{anchor});
  const ecs::Entity mover = AddKinematic({}, {Ball(0.1f)}, {50, 0, 0});
  // Bodies exist only once a step has run.
  EXPECT_FALSE(collisionWorld.FindBody(mover));
  Step();
  EXPECT_EQ(collisionWorld.body(0).entity, mover);
  // One step of 0.02 s at speed 50 moves it by 1, and the query sees the place after the move.
  EXPECT_THAT(Near(Probe::Point({1, 0, 0}, {}), 0), ElementsAre(mover));
  EXPECT_THAT(Near(Probe::Point({2.15f, 5, 0}, {}), 0), ElementsAre(child));

  world.Destroy(mover);
  EXPECT_THAT(Near(Probe::Point({1, 0, 0}, {}), 0), ElementsAre(mover)) << "frozen until the next step";
  const ecs::Entity heir = AddStatic({9, 9, 9}, {Ball(1)});
  world.Remove<Collider>(child);
  Step();
  EXPECT_THAT(Near(Probe::Point({}, {}), kInfinity), ElementsAre(heir));
  // Old handles must find nothing, even though another entity was created after the destruction,
  // and so must the null entity.
  for (const ecs::Entity gone : {mover, child, ecs::Entity()}) EXPECT_FALSE(collisionWorld.FindBody(gone));
}

TEST_F(CollisionWorldTest, DegenerateInputFindsWhatItShouldAndNoMore) {
  const ecs::Entity ball = AddStatic({}, {Ball(1)});
  // A body at no place, one extremely far away and one without leaves must not disturb the queries
  // that follow.
  AddStatic(vec3(NAN), {Ball(1)});
  AddStatic({1e30f, 0, -1e30f}, {Ball(1)});
  world.Create(ecs::LocalTransform(), Collider());
  Step();
  // A cast of zero length still reports what it starts in, but nothing that it merely starts near.
  EXPECT_THAT(Along(Probe::Point({}, {}), {}), ElementsAre(ball));
  EXPECT_THAT(Along(Probe::Point({2, 0, 0}, {}), {}), IsEmpty());
  // Starts inside the ball, yet an infinite path yields no hits at all.
  EXPECT_THAT(Along(Probe::Point({}, {}), {kInfinity, 0, 0}), IsEmpty());
  EXPECT_THAT(Along(Probe::Point(vec3(NAN), {}), kUp), IsEmpty());
  EXPECT_THAT(Near(Probe::Point({}, {}), NAN), IsEmpty());
  EXPECT_THAT(Near(Probe(Collider(), {}), 5), IsEmpty());
}

TEST_F(CollisionWorldTest, QueriesMatchTestingEveryLeafAlsoInParallel) {
  RandomShapes random;
  for (int index = 0; index < 300; ++index) {
    // Every 50th entity is a compound of 60 leaves, the others have one. Some get a scale of index
    // / 8, from 0.125 up to about 35, so sizes vary widely.
    std::vector<Leaf> leaves(index % 50 == 0 ? 60 : 1);
    for (Leaf& leaf : leaves) leaf.shape = random.Next(leaves.size() / 8);
    const float scale = index % 40 == 1 ? index / 8.0f : 1;
    world.Create(ecs::LocalTransform{random.Vector(40) * vec3(1, 0.1f, 1), FromEulerDegrees(random.Vector(180)), scale},
                 Collider(leaves));
  }
  Step();

  struct Question {
    vec3 from, displacement;
    // Each question carries its own collectors, so no two workers write to the same one.
    Offers cast{1}, near{3};
  };
  std::vector<Question> alone;
  for (int index = 0; index < 150; ++index) alone.push_back({random.Vector(40) * vec3(1, 0.1f, 1), random.Vector(20)});
  // Copied before anything is asked, so both sets start with empty collectors.
  std::vector<Question> together = alone;
  const auto ask = [&](Question& question) {
    collisionWorld.Cast(Probe::Sphere(question.from, 1, {}), question.displacement, question.cast);
    collisionWorld.Distance(Probe::Sphere(question.from, 1, {}), question.near);
  };
  std::ranges::for_each(alone, ask);
  const WorkerPool workers(4);
  ParallelFor(together.size(), 1, [&](int index) { ask(together[index]); });

  std::size_t found = 0;
  for (std::size_t index = 0; index < alone.size(); ++index) {
    const auto& [from, displacement, cast, near] = alone[index];
    // Equal including the order, so running in parallel may not even change the sequence of
    // offers.
    EXPECT_EQ(cast.leaves, together[index].cast.leaves);
    EXPECT_EQ(near.leaves, together[index].near.leaves);

    decltype(cast.leaves) swept, nearby;
    const Shape sphere = Capsule::Sphere(from, 1);
    // The reference answer: every leaf is tested without any search structure. Its order differs
    // from the world's, so the comparisons below ignore order but not missing or repeated leaves.
    for (const Body& body : collisionWorld.bodies()) {
      for (ColliderKey key = 0; key < body.collider.leaves().size(); ++key) {
        const Shape shape = body.WorldLeaf(key).shape;
        const float distance = Separate(sphere, shape).distance;
        if (distance < 3) nearby.emplace_back(body.entity, key, distance);
        if (const auto impact = Sweep(sphere, displacement, shape))
          swept.emplace_back(body.entity, key, impact->fraction);
      }
    }
    EXPECT_THAT(cast.leaves, testing::UnorderedElementsAreArray(swept));
    EXPECT_THAT(near.leaves, testing::UnorderedElementsAreArray(nearby));
    found += swept.size() + nearby.size();
  }
  // Guards against passing by comparing empty lists.
  EXPECT_GT(found, 500u);
}

}  // namespace
}  // namespace engine::physics
