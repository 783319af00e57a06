/*
 * Checks a wrapper that stands between callers and an Animator which may not be ready yet, and a
 * dispatcher that turns animation events into configured calls. The fixture starts with a disabled
 * animator below the wrapper, so a test decides when it becomes ready, either by enabling it or by
 * stepping until the wrapper rebinds it. Changes made before that are held back, passed on or
 * dropped, depending on the call.
 */
#include "framework/media/AnimatorWrapper.h"

#include "framework/media/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Nerq {
namespace {

class AnimatorWrapperTest : public testing::Test {
 protected:
  // Members are built in the order of their declaration, so the engine must come before the object
  // that is spawned in it, and the object before the two references taken from it.
  test::TestEngine engine{RegisterFrameworkMedia};
  // The wrapper is enabled before the animator below it, and so finds it unready.
  engine::SceneObject& object = test::Spawn(R"(
    name: Door
    AnimatorWrapper: {}
    children:
      - name: Model
        Animator:
          enabled: false
          controller:
            floats: Speed
            ints: Rank
            bools: Open
            triggers: Knock
            states: [{name: Idle}, {name: Shake, when: Knock}]
            layers: [{states: [{name: Glow}]}]
  )");
  AnimatorWrapper& wrapper = *object.Get<AnimatorWrapper>();
  engine::Animator& animator = *wrapper.instance();
};

TEST_F(AnimatorWrapperTest, HoldsChangesBackInOrderUntilTheAnimatorIsReady) {
  int inits = 0;
  wrapper.onInit.Add([&] { ++inits; });
  // Both changes are held and replayed in order, so Rank ends at 2. The float set further down
  // reaches the animator at once.
  wrapper.SetInteger("Rank", 1);
  wrapper.SetInteger("Rank", 2, true);
  wrapper.SetBool("Open", true);
  wrapper.SetLayerWeight(1, 0.25f);
  wrapper.SetTriggerOnInit("Knock");
  wrapper.SetFloat("Speed", 3);
  EXPECT_EQ(animator.GetFloat("Speed"), 3);
  EXPECT_EQ(animator.GetInteger("Rank"), 0);
  EXPECT_FALSE(wrapper.ContainsParameter("Rank"));

  // Nothing enables the animator, so the wrapper rebinds it.
  engine.Step(3);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(wrapper.GetInteger("Rank"), 2);
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_EQ(animator.GetLayerWeight(1), 0.25f);
  // The trigger was replayed while the animator was still disabled and waits there until a step
  // can act on it.
  animator.set_enabled(true);
  engine.Step();
  EXPECT_EQ(animator.stateName(), "Shake");
}

TEST_F(AnimatorWrapperTest, OnlyALenientTriggerReachesAnUnreadyAnimator) {
  wrapper.SetTrigger("Knock");
  // With true as the last argument the call is dropped on an unready animator. Had it gone
  // through, Knock would be cleared and Shake never entered.
  wrapper.ResetTrigger("Knock", true);
  animator.set_enabled(true);
  engine.Step();
  EXPECT_EQ(animator.stateName(), "Shake");

  EXPECT_EQ(wrapper.ContainsParameter("Speed"), AnimatorWrapper::Kind::Float);
  EXPECT_EQ(wrapper.GetParameterID("Speed"), engine::NameId("Speed"));
  EXPECT_EQ(wrapper.GetParameterID("Height").hash(), 0u);
}

TEST_F(AnimatorWrapperTest, ASnapshotBringsBackEverythingButTriggers) {
  animator.set_enabled(true);
  wrapper.SetBool("Open", true);
  wrapper.SetFloat("Speed", 2);
  // Despite its name, this call takes the snapshot, and PlaybackValues writes it back. Rank and
  // the layer weight were not set before it, so they return to 0 and 1.
  wrapper.RestoreValues();
  wrapper.SetBool("Open", false);
  wrapper.SetFloat("Speed", 5);
  wrapper.SetInteger("Rank", 5);
  wrapper.SetLayerWeight(1, 0);
  // The trigger is set after the snapshot and survives the playback, so Shake is still entered.
  wrapper.SetTrigger("Knock", true);

  wrapper.PlaybackValues();
  engine.Step();
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_EQ(wrapper.GetFloat("Speed"), 2);
  EXPECT_EQ(wrapper.GetInteger("Rank"), 0);
  EXPECT_EQ(animator.GetLayerWeight(1), 1);
  EXPECT_EQ(animator.stateName(), "Shake");
}

TEST_F(AnimatorWrapperTest, DoesNothingWithoutAnAnimator) {
  wrapper.SetLayerWeight(1, 0);
  // A change is already waiting when the animator goes away. It must not be replayed, and the
  // calls below must neither run their callback nor throw.
  animator.object().Destroy();
  engine.Step(3);
  wrapper.Do([] { FAIL(); });
  wrapper.SetTrigger("Knock");
  wrapper.RestoreValues();
  wrapper.PlaybackValues();
  EXPECT_EQ(wrapper.GetFloat("Speed"), 0);
}

TEST(AnimationEventDispatcher, RaisesTheEventThatTheIntPicks) {
  test::TestEngine engine(RegisterFrameworkMedia);
  const engine::SceneObject& object = test::Spawn(R"(
    name: Chest
    Animator: {clip: {events: [{call: OnAnimationEvent, int: 2}, {call: OnAnimationEvent, int: 1}]}}
    AnimationEventDispatcher: {events: [Lid.SetActive(false), Lock.SetActive(false)]}
    children: [{name: Lid}, {name: Lock}]
  )");
  engine.Step(3);
  EXPECT_TRUE(object.Find("Lid")->activeSelf());
  EXPECT_FALSE(object.Find("Lock")->activeSelf());
  // The list has only events 0 and 1, so the first call logs an error, and the second still
  // switches off Lock.
  EXPECT_EQ(test::TakeErrors("no event 2").size(), 1u);
}

}  // namespace
}  // namespace Nerq
