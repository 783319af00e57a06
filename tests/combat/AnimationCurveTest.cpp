/*
 * Plays animation curves on spawned entities and checks transforms, messages and active states.
 * The clock sits on the entity with AnimationCurveAuthoring, and its children read their curves at
 * that time. Several tests set the clock or its speed directly to reach a wrap or a backward run.
 */
#include "combat/components/AnimationCurve.h"

#include "engine/core/Time.h"
#include "engine/ecs/Transforms.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;

struct Curves : testing::Test, test::Arena {
  ecs::Entity Member(ecs::Entity root, int index) { return world.Get<ecs::LinkedEntity>(root)[index].entity; }
  const ecs::LocalTransform& TransformOf(ecs::Entity entity) { return world.Get<ecs::LocalTransform>(entity); }
};

TEST_F(Curves, AChildFollowsItsRootsClockAndKeepsWhatHasNoCurve) {
  const ecs::Entity root = Spawn(R"(AnimationCurveAuthoring: {speed: 2}, children: [{
      position: [0, 7, 0], rotation: [20, 0, 0], AnimationCurveTransformAuthoring: {
        position: {x: [[0, 0], [1, 10]]}, rotation: {value: {y: [[0, 0], [1, 100]]}}, scale: [[0, 1], [1, 2]]}}])");
  Step(4, 0.1f);
  // The expected values all lie at 0.4 on the curves: 10 * 0.4, 100 * 0.4 and 1 + 0.4. The height
  // of 7 and the tilt of 20 have no curve and stay.
  const ecs::LocalTransform& blade = TransformOf(Member(root, 1));
  EXPECT_LT(glm::distance(blade.position, {4, 7, 0}), 0.001f);
  EXPECT_LT(glm::distance(engine::ToEulerDegrees(blade.rotation), {20, 40, 0}), 0.01f);
  EXPECT_FLOAT_EQ(blade.scale, 1.4f);
}

TEST_F(Curves, AQuaternionIsNormalisedOnlyWhenACurveIsMissing) {
  const std::string start =
      "AnimationCurveAuthoring: {}, AnimationCurveTransformAuthoring: {rotation: {type: Quaternion, ";
  // The missing parts come from the identity, giving (0, 1, 0, 1), which is scaled to length 1.
  // With all four given, the values are taken as they are.
  const ecs::Entity partial = Spawn(start + "value: {y: 1}}}");
  const ecs::Entity whole = Spawn(start + "value: {x: 0, y: 1, z: 0, w: 1}}}");
  Step();
  EXPECT_FLOAT_EQ(TransformOf(partial).rotation.y, std::sqrt(0.5f));
  EXPECT_EQ(TransformOf(whole).rotation.y, 1);
}

TEST_F(Curves, RelativeCurvesAddToOtherMotionInTheEntitysOwnFrame) {
  const ecs::Entity bullet = Spawn(R"(position: [0, 5, 0], rotation: [0, 90, 0], AnimationCurveAuthoring: {},
      BodyAuthoring: {kind: Kinematic, sphere: 0.1, velocity: {linear: [0, 1, 0]}},
      AnimationCurveTransformAuthoring: {relative: true, position: {z: [[0, 1], [0.5, 4]]}})");
  // Only the change from 1 to 4 counts, and the yaw of 90 turns those 3 units of z into x. The
  // body's own velocity adds 1 to the height.
  StepSeconds(1);
  EXPECT_LT(glm::distance(position(bullet), {3, 6, 0}), 0.03f);
}

TEST_F(Curves, ALoopPostsWhatItPassesOnBothSidesOfTheWrap) {
  const ecs::Entity root = Spawn(R"(AnimationCurveAuthoring: {speed: 3, length: 2, messages: [
      {time: 0, messageName: Never}, {time: 0.1, messageName: Early}, {time: 1, messageName: Middle},
      {time: 1.95, messageName: Late}]})");
  Step(1, 0.1f);
  // One step adds 3 * 0.1, so the clock goes from 1.9 to 2.2 and wraps to 0.2. That passes 1.95
  // and then 0.1, while the message at time 0 is heard neither at the start nor at the wrap.
  world.Get<AnimationCurveTime>(root).value = 1.9f;
  Step(1, 0.1f);
  EXPECT_THAT(TakeMessages(root), ElementsAre(Heard{"Late"}, Heard{"Early"}));
  EXPECT_NEAR(world.Get<AnimationCurveTime>(root).value, 0.2f, 1e-5f);
  // The start is moved to the moment this loop began, 0.2 / 3 s ago in real time.
  EXPECT_NEAR(world.Get<AnimationCurveDelta>(root).start, engine::Time::now() - 0.2 / 3, 1e-5);

  // Running backwards passes 0.1 again, but posts nothing and goes below zero without wrapping.
  world.Get<AnimationCurveSpeed>(root).value = -3;
  Step(1, 0.1f);
  EXPECT_THAT(TakeMessages(root), testing::IsEmpty());
  EXPECT_NEAR(world.Get<AnimationCurveTime>(root).value, -0.1f, 1e-5f);
}

TEST_F(Curves, KeyFramesSwitchASubtreeInEveryLoop) {
  const ecs::Entity root = Spawn(R"(children: [{name: Blade, active: false, children: [{name: Tip}]}],
      AnimationCurveAuthoring: {length: 1, keyFrames: [
        {time: 0.5, entity: Blade, active: false}, {time: 0, entity: Blade, active: true}]})");
  // The samples fall at 0.24, 0.74, 1.24 and 1.74, well away from the switches. Member 2 is Tip,
  // so this also shows that a switch reaches the children of Blade, and that key frames need not
  // be listed in order.
  StepSeconds(0.24f);
  for (const bool isActive : {true, false, true, false}) {
    EXPECT_NE(world.Has<ecs::Disabled>(Member(root, 2)), isActive);
    StepSeconds(0.5f);
  }
}

}  // namespace
}  // namespace Kestrova
