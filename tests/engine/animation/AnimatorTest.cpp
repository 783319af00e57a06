/*
 * Spawns an animated object with a Probe and an Arm child, steps it in frames of a tenth of a
 * second and checks what clips, state machines, layers and events did to them. Start builds the
 * object from content and plays its entry frame, so a later Step(n) reaches n tenths into the
 * clip. The Probe's level rests at 1, which tells a property that is back at rest from one that a
 * clip holds at 0.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Math.h"
#include "tests/engine/animation/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Counts its updates in a member, so two animators that shared one instance would show up in the
// numbers it speaks.
struct Witness : StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { Tell(animator, "enter"); }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
    Tell(animator, fmt::format("update {} at {:.1f}", ++updates, state.normalizedTime));
  }
  static void Tell(Animator& animator, std::string text) { animator.object().Get<Probe>()->Say(text); }

  int updates = 0;
};

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() { engine.types().Add<Witness>(); }

  /// Spawns the animator and runs the frame in which it enters its first state.
  void Start(const std::string& fields) {
    SceneObject& object = test::Spawn("{name: Hero, Probe: {level: 1}, Animator: {" + fields +
                                      "}, children: [{name: Arm, position: [1, 2, 3]}]}");
    animator = object.Get<Animator>();
    probe = object.Get<Probe>();
    arm = object.Find("Arm");
    Step(1);
  }

  void Step(int tenths) { engine.Step(tenths, 0.1f); }

  test::TestEngine engine{RegisterProbe};
  // These three are unset until Start runs. Another Start points them at the newly spawned object.
  Animator* animator;
  Probe* probe;
  SceneObject* arm;
};

TEST_F(AnimatorTest, AClipMovesTransformsActivityFieldsAndSetters) {
  Start(R"(clip: {length: 1, ease: Linear, tracks: {
    scale: [1, 3], Arm.position.y: {0: 0, 1 In: 8}, Arm.rotation: [0, [0, 180, 0]], Arm.active: {0: true, 0.65: false},
    level: [0, 10, 0], this.Probe.color: ['#000000', ['#ffffff', 0]]}})");
  // The clip has a track for y alone, so the x and z set here must survive it.
  arm->transform().set_localPosition({7, 0, 7});
  Step(5);
  // Halfway through, scale is 2 between 1 and 3, the eased y is 8 * 0.5 * 0.5 = 2, the arm has
  // turned 90 of its 180 degrees, level is at its middle key, and alpha is halfway from 1 to 0.
  EXPECT_NEAR(animator->transform().localScale().z, 2, 1e-4f);
  EXPECT_LT(glm::distance(arm->transform().localPosition(), {7, 2, 7}), 1e-4f);
  EXPECT_NEAR(arm->transform().forward().x, 1, 1e-4f);
  EXPECT_NEAR(probe->level, 10, 1e-3f);
  EXPECT_NEAR(probe->color.a, 0.5f, 1e-4f);
  EXPECT_TRUE(arm->activeSelf());

  Step(6);
  EXPECT_FALSE(arm->activeSelf());
  // The clip has ended by now, at 1.1 s of 1, and an ended clip must not go on calling the setter.
  const int writes = probe->colorWrites;
  Step(5);
  EXPECT_EQ(probe->colorWrites, writes);
}

TEST(Ease, EachRunsFromZeroToOne) {
  // Walks the enumerators, so an ease added later is tested too.
  for (const Enumerator& ease : Enumerators<Ease>()) {
    EXPECT_NEAR(Eased(Ease(ease.value), 0), 0, 1e-6f) << ease.name;
    EXPECT_NEAR(Eased(Ease(ease.value), 1), 1, 1e-6f) << ease.name;
  }
}

// Die and Hit can be entered from other states through their own conditions, while Proud is
// reached from Idle alone. Only Die and Hit have a track for level, so in the others it returns to
// rest.
constexpr char kFighter[] = R"(controller: {triggers: Hit, bools: Dead, ints: Rank, fade: 0.2, states: [
  {name: Idle},
  {name: Die, when: Dead, clip: {tracks: {level: 9}}},
  {name: Hit, when: [Hit, '!Dead'], next: Idle, clip: {length: 0.45, tracks: {level: 5}}},
  {name: Proud}],
  transitions: [{from: Idle, to: Proud, when: Rank > 2}]})";

TEST_F(AnimatorTest, ATriggerFadesInAStateThatReturnsToRestAtItsEnd) {
  Start(kFighter);
  animator->SetTrigger("Hit");
  Step(2);
  // The first frame begins the fade and the second brings it to 0.1 of 0.2 s, halfway from 1 to 5.
  EXPECT_NEAR(probe->level, 3, 1e-4f);
  Step(2);
  EXPECT_EQ(probe->level, 5);

  animator->SetTrigger("Hit");
  // The second trigger restarts the state. Without that it would be past its 0.45 s by now and
  // back in Idle.
  Step(4);
  EXPECT_EQ(animator->stateName(), "Hit");
  Step(5);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(probe->level, 1);
}

TEST_F(AnimatorTest, OnlyParametersOfTheRightKindMoveIt) {
  Start(kFighter);
  animator->SetTrigger("Unknown");
  // Rank is an integer, so this call is ignored. Otherwise 5 > 2 would lead to Proud. The trigger
  // set below is withdrawn before a frame can see it.
  animator->SetFloat("Rank", 5);
  animator->SetInteger("Rank", 2);
  animator->SetTrigger("Hit");
  animator->ResetTrigger("Hit");
  Step(1);
  EXPECT_EQ(animator->stateName(), "Idle");
  animator->SetInteger("Rank", 3);
  Step(1);
  EXPECT_EQ(animator->stateName(), "Proud");
}

TEST_F(AnimatorTest, ReactivationStartsOverFromRest) {
  Start(kFighter);
  animator->SetBool("Dead", true);
  Step(5);
  EXPECT_EQ(probe->level, 9);

  animator->object().SetActive(false);
  EXPECT_FALSE(animator->isInitialized());
  animator->object().SetActive(true);
  Step(1);
  // Switching the object off dropped the parameters along with the state, so Die is not entered
  // again and level is back at its rest value.
  EXPECT_FALSE(animator->GetBool("Dead"));
  EXPECT_EQ(probe->level, 1);
}

TEST_F(AnimatorTest, BlendsAlongTwoAxesAndLaysLayersOver) {
  Start(R"(controller: {floats: [X, Y], states: [{name: Move, blendX: X, blendY: Y, motions: [
    {at: [0, 0], clip: {tracks: {level: 0}}}, {at: [1, 0], clip: {tracks: {level: 10}}},
    {at: [0, 1], clip: {tracks: {level: 100}}}, {at: [0, -1], clip: {tracks: {level: -100}}}]}],
    layers: [{weight: 0, states: [{name: Over, clip: {tracks: {level: 1000}}}]}]})");
  const struct {
    float x, y, layerWeight, level;
  } cases[] = {{0, 0, 0, 0}, {0.5f, 0, 0, 5}, {0, -0.25f, 0, -25}, {3, 0, 0, 10}, {0, 1, 0.5f, 550}};
  for (const auto& c : cases) {
    animator->SetFloat("X", c.x);
    animator->SetFloat("Y", c.y);
    animator->SetLayerWeight(1, c.layerWeight);
    Step(1);
    EXPECT_NEAR(probe->level, c.level, 1e-3f) << c.x << ", " << c.y;
  }
}

TEST_F(AnimatorTest, AParameterCanStandInForTime) {
  Start(
      "controller: {floats: Fill, states: [{name: Bar, timeParameter: Fill, clip: {tracks: {level: {0: 0, 2: 8}}}}]}");
  animator->SetFloat("Fill", 0.5f);
  Step(3);
  // Half of the clip's 2 s is the time 1, where level is 4. The three frames do not move it on.
  EXPECT_EQ(probe->level, 4);
}

TEST_F(AnimatorTest, OnlyTheRealClockRunsWhileTheGameIsPaused) {
  Time::set_scale(0);
  for (const auto& [clock, level] : {std::pair("Scaled", 0), std::pair("Real", 8)}) {
    Start(fmt::format("clock: {}, clip: {{tracks: {{level: {{0: 0, 0.2: 8}}}}}}", clock));
    Step(3);
    EXPECT_EQ(probe->level, level);
  }
}

TEST_F(AnimatorTest, EventsFireOnceEachRoundHoweverLongTheFrame) {
  Start(R"(clip: {length: 0.04, loop: true, events: [
    {time: 0, call: Number, int: 7}, {time: 0.01, call: Say, text: hi}, {time: 0.04, call: Whole}]})");
  Step(1);
  // A frame of 0.1 s covers two and a half rounds of 0.04 s: the third reaches 0.08 and 0.09, but
  // not its end at 0.12.
  EXPECT_THAT(probe->calls, ElementsAre("7", "hi", "Animator 1", "7", "hi", "Animator 1", "7", "hi"));
  Step(2);
  // After 0.3 s "hi" was due at 0.01, 0.05 and so on up to 0.29, which is 8 times.
  EXPECT_EQ(std::ranges::count(probe->calls, "hi"), 8);
}

TEST_F(AnimatorTest, AnEventAtTheEndFiresAsItsStateIsLeftAndMayHideTheObject) {
  Start("controller: {fade: 0, states: [{name: A, next: B, clip: {events: [{time: 0.15, call: Hide}]}}, {name: B}]}");
  Step(2);
  EXPECT_FALSE(animator->object().activeSelf());
  // The event hides the object before the change to B is made, so the animator still names A.
  EXPECT_EQ(animator->stateName(), "A");
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnStateBehaviours) {
  Start("controller: {states: [{name: A, clip: {length: 0.1, loop: true}, behaviours: {Witness: {}}}]}");
  // The copy is made after the original has entered its state, so it lags by one frame: its first
  // step is spent on entering.
  const SceneObject& copy = animator->object().Clone();
  Step(2);
  EXPECT_THAT(probe->calls, ElementsAre("enter", "update 1 at 1.0", "update 2 at 2.0"));
  EXPECT_THAT(copy.Get<Probe>()->calls, ElementsAre("enter", "update 1 at 1.0"));
}

TEST_F(AnimatorTest, MissingTargetsAreReportedAndFoundByARebind) {
  Start("clip: {tracks: {Hat.scale: 2, Arm.scale: 2}, events: [{call: Nobody}]}");
  // Destroying a target that is already bound must not upset the clip while it plays on.
  arm->Destroy();
  Step(2);
  // Two frames have passed, yet the missing target is reported once and not once a frame.
  EXPECT_EQ(test::TakeWarnings("Hat.scale").size(), 1u);
  EXPECT_EQ(test::TakeErrors("Nobody").size(), 1u);

  const SceneObject& hat = SceneObject::Create("Hat", &animator->object());
  animator->Rebind();
  Step(1);
  EXPECT_EQ(hat.transform().localScale().x, 2);
}

TEST_F(AnimatorTest, ReachesTheMembersOfARecordFieldThroughIt) {
  Start(R"(clip: {length: 1, ease: Linear, tracks: {
    this.Probe.weather.fog: [0, 10], this.Probe.weather.sky.g: [0, 1], this.Probe.level.fog: [0, 1]}})");
  Step(5);
  EXPECT_NEAR(probe->weather.fog, 5, 1e-3f);
  EXPECT_NEAR(probe->weather.sky.g, 0.5f, 1e-3f);
  EXPECT_EQ(probe->level, 1) << "a plain field has no members";
  EXPECT_EQ(test::TakeWarnings("this.Probe.level.fog").size(), 1u);
}

TEST_F(AnimatorTest, RefusesMalformedContent) {
  // Among these are a next state and a trigger that nobody declares, a behaviour that is no
  // StateBehaviour, a list of keys in a clip without a length, an unknown ease, a length of zero
  // and a track without keys.
  for (const char* fields :
       {"controller: {states: []}", "controller: {states: [{name: A, next: B}]}",
        "controller: {states: [{name: A, when: Hit}]}", "controller: {ints: N, states: [{name: A, when: N >= 1}]}",
        "controller: {states: [{name: A, behaviours: {Probe: {}}}]}", "clip: {tracks: {scale: [0, 1]}}",
        "clip: {tracks: {scale: {0 Wobbly: 1}}}", "clip: {length: 0}", "clip: {tracks: {scale: []}}"}) {
    EXPECT_THROW(Start(fields), Error) << fields;
  }
}

}  // namespace
}  // namespace engine
