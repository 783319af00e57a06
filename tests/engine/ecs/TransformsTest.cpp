/*
 * Checks that world matrices follow local transforms through a three-level hierarchy: root, arm,
 * hand. Tests change a transform, parent or claim, step the engine to have matrices recomputed,
 * and then look mostly at the hand, whose position depends on both ancestors.
 */
#include "engine/ecs/Transforms.h"

#include "tests/engine/ecs/EcsFixture.h"

namespace engine::ecs {
namespace {

// While on an entity, it claims LocalToWorld, so the engine leaves that matrix as it was set.
struct Pinned {
  using WriteGroup = LocalToWorld;
  static constexpr auto kKind = kToggle;
};

class TransformsTest : public EcsFixture {
 protected:
  testing::AssertionResult IsAt(Entity entity, glm::vec3 expected) {
    // Reading as const keeps the check from marking the matrix as changed.
    const glm::vec3 actual = world.Get<const LocalToWorld>(entity).position();
    if (glm::distance(actual, expected) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
  }

  const Entity root = world.Create(LocalTransform{{10, 0, 0}, FromEulerDegrees({0, 90, 0}), 2}, LocalToWorld{});
  const Entity arm = world.Create(LocalTransform{{0, 0, 1}}, LocalToWorld{}, Parent{root},
                                  PostTransformMatrix{ComposeMatrix({}, {}, {1, 3, 1})});
  // The hand's (0, 1, 0) is stretched to (0, 3, 0) by the arm's matrix and shifted to (0, 3, 1);
  // the root doubles it to (0, 6, 2), turns it to (2, 6, 0) and moves it to (12, 6, 0).
  const Entity hand = world.Create(LocalTransform{{0, 1, 0}}, LocalToWorld{}, Parent{arm});
};

TEST_F(TransformsTest, WorldMatricesFollowTheHierarchyAsItChanges) {
  engine.Step();
  EXPECT_TRUE(IsAt(hand, {12, 6, 0}));
  EXPECT_TRUE(IsAt(hand, ComputeLocalToWorld(world, hand)[3]));

  world.Get<LocalTransform>(root).position.x = 20;
  world.Set(hand, Parent{root});
  engine.Step();
  EXPECT_TRUE(IsAt(hand, {20, 2, 0}));
  EXPECT_THAT(world.Get<Child>(root), SizeIs(2));
  // The arm keeps its Child buffer after losing the last child; it is merely empty.
  EXPECT_THAT(world.Get<Child>(arm), IsEmpty());
}

TEST_F(TransformsTest, AnOrphanStaysWhereItWas) {
  engine.Step();
  world.Destroy(arm);
  engine.Step();
  EXPECT_FALSE(world.Has<Parent>(hand));
  EXPECT_TRUE(IsAt(hand, {12, 6, 0}));
}

TEST_F(TransformsTest, AClaimedMatrixIsLeftAloneAndCarriesItsChildren) {
  world.Add(root, Pinned{});
  engine.Step();
  // The root's matrix is still the identity it was created with, so only the arm's transform
  // applies.
  EXPECT_TRUE(IsAt(hand, {0, 3, 1}));
  world.Add(arm, Pinned{});
  // The first step computed this matrix, so it is reset. The arm's stretch goes with it, leaving
  // the hand at its own (0, 1, 0).
  world.Set(arm, LocalToWorld{});
  engine.Step();
  EXPECT_TRUE(IsAt(hand, {0, 1, 0}));
}

TEST_F(TransformsTest, StillEntitiesPassNoChangeFilter) {
  const Query<Changed<LocalToWorld>> moved;
  engine.Step();
  // Uses up the changes of the first step, so that the next loop sees only those of the second.
  moved.ForEach([] {});
  engine.Step();
  moved.ForEach([] { ADD_FAILURE(); });
}

TEST_F(TransformsTest, ARingOfParentsDoesNotHang) {
  // Closes the ring root, hand, arm, root. Both the step and the direct computation have to
  // return; no position is expected.
  world.Add(root, Parent{hand});
  engine.Step();
  ComputeLocalToWorld(world, hand);
}

}  // namespace
}  // namespace engine::ecs
