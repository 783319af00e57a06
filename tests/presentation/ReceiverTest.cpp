/*
 * Sends messages to an entity's scene object and checks what the receivers on it do to bars,
 * animators, digits, text, sound, vibration and the clock. Enter puts the behaviours under test on
 * a template named View, and Show also spawns an entity with a copy of it. Send then delivers one
 * message a step, after which the result is read from the component or from the notes of the
 * witnesses. Several tests disable or destroy the entity afterwards, because a copy returns to the
 * pool and must not carry its state into the next use.
 */
#include "combat/components/EffectTarget.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/Progressbar.h"
#include "presentation/events/AttributeManager.h"
#include "presentation/events/FeedbackReceivers.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

using enum EffectAttributeID;

// The one bar style has two attributes. The first has a progress bar and notes its value and its
// maximum, the second notes a value alone, so the number of notes tells which of them was changed.
struct Receivers : Stage {
  /// A scene whose one template, View, has these behaviours.
  void Enter(const std::string& behaviours) {
    test::EnterScene(R"(
      - {name: Camera, Camera: {}, position: [3, 20, -9], rotation: [60, 0, 0]}
      - name: Bars
        template: ui/canvas
        Canvas: {mode: Camera, worldCamera: Camera}
        AttributeManager: {_styles: [Bar]}
        children:
          - name: Bar
            active: false
            template: ui/progress
            $smoothTime: 0
            Witness: {}
            AttributeStyle:
              attributes:
                - {progressbar: this, onValue: this.Note, onMax: this.Note}
                - {onValue: this.Note}
      - InstanceManager: {_prefabs: [{name: View, gameObject: View}]}
        children: [{name: View, active: false, )" +
                     behaviours + "}]");
  }

  ecs::Entity Show(const std::string& behaviours) {
    Enter(behaviours);
    return SpawnShown("InstanceAuthoring: View");
  }

  // The Bar template is inactive and does not show up here, so an empty result means that no bar
  // is in use.
  std::vector<AttributeStyle*> bars() { return At("Bars").GetAllInChildren<AttributeStyle>(); }
  float fraction() { return bars().at(0)->attributes[0].progressbar->value(); }
};

TEST_F(Receivers, EachEnemyOfAWaveHasItsOwnFullBarThatFollowsIt) {
  Enter("AttributeEventReceiver: {}");
  std::vector<ecs::Entity> wave;
  for (int i = 0; i < 20; ++i) {
    wave.push_back(Spawn("InstanceAuthoring: View, EffectTargetAuthoring: 30, AttributeAuthoring: battle/parameters"));
  }
  Step(6);
  // Each of the 20 bars notes its value and its maximum: 2 * 20 = 40.
  EXPECT_EQ(Witness::Take(), Notes(40, "30"));

  for (int i = 0; i < 20; ++i) position(wave[i]) = {i * 0.3f, 0, i * 0.2f};
  Step(2);
  const engine::Camera& camera = *engine::Camera::Main();
  ASSERT_EQ(bars().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(bars()[i]->attributes[0].progressbar->value(), 1);
    // Bar and enemy are compared on the screen, since the bar lies on the canvas and not at the
    // enemy's place. Index i must mean the same enemy in both lists.
    const glm::vec2 bar = camera.WorldToScreen(bars()[i]->transform().position());
    EXPECT_LT(glm::distance(bar, glm::vec2(camera.WorldToScreen(position(wave[i])))), 0.5f);
  }

  world.Destroy(wave);
  Step();
  EXPECT_THAT(bars(), IsEmpty());
}

TEST_F(Receivers, AttributesShowWhatArrivesAndRageStartsOverInThePool) {
  const ecs::Entity entity =
      Show("AttributeEventReceiver: {}, AnimatorEventReceiver: {}, Animator: {controller: controller}");
  const auto update = [&](std::initializer_list<PostedParameter> parameters) {
    Send(entity, "UpdateAttribute", parameters);
    return Witness::Take();
  };
  EXPECT_THAT(update({{HP, 0}}), ElementsAre("0", "0"));
  // Zero of zero must give an empty bar, not an undefined fraction.
  EXPECT_EQ(fraction(), 0);
  // Without a maximum of its own, the maximum rises with the value.
  EXPECT_THAT(update({{HP, 80}}), ElementsAre("80", "80"));
  // A new maximum also fills the bar: the value goes from 80 to 120.
  EXPECT_THAT(update({{HPMax, 120}}), ElementsAre("120", "120"));
  EXPECT_THAT(update({{HP, 30}, {Rage, 0}}), ElementsAre("30", "120"));
  // 30 of 120. The rage of 0 in the same message left no note.
  EXPECT_FLOAT_EQ(fraction(), 0.25f);
  EXPECT_THAT(update({{Rage, 5}}), ElementsAre("5"));
  // Rage adds up, 5 + 5, whereas hit points replace what was there.
  EXPECT_THAT(update({{Rage, 5}}), ElementsAre("10"));

  Send(entity, "Play", "play/die");
  // The death parameters empty the bar as well as setting the animator's bool.
  EXPECT_THAT(Witness::Take(), ElementsAre("0", "120"));
  EXPECT_TRUE(ViewOf(entity)->Get<engine::Animator>()->GetBool("Dead"));

  world.SetEnabled(entity, false);
  Step();
  world.SetEnabled(entity, true);
  Step(2);
  // Setting the maximum shows the current rage, which is 0 again and not 10 after the way through
  // the pool.
  EXPECT_THAT(update({{RageMax, 50}}), ElementsAre("0"));

  At("Bars").Destroy();
  Step();
  EXPECT_THAT(update({{HP, 1}}), IsEmpty());
}

TEST_F(Receivers, ABarThatWasDestroyedInThisFrameIsMadeAgain) {
  SceneObject* owner = ViewOf(Show("Witness: {}"));
  AttributeManager& manager = *AttributeManager::instance();
  manager.Set(AttributeSpace::World, owner, 0, 0, 1, 2);
  bars()[0]->object().Destroy();
  // No step lies between the destruction and this call, so the manager must notice by itself that
  // its bar is gone. The new bar shows 1 of 4.
  manager.Set(AttributeSpace::World, owner, 0, 0, 1, 4);
  Step();
  EXPECT_FLOAT_EQ(fraction(), 0.25f);

  // The scene lists a single style, and an index of 1 goes past it.
  EXPECT_THROW(manager.Set(AttributeSpace::World, owner, 1, 0, 1, 4), engine::Error);
  EXPECT_TRUE(manager.Unset(owner));
  EXPECT_FALSE(manager.Unset(owner));
}

TEST_F(Receivers, AnimatorsTakeParametersAndAnAxisInTheirOwnSpace) {
  test::AddAsset("counts", R"({type: AnimatorParameters, assets: {
      two: {_parameters: [Jump, {name: Jump, value: 1}, {name: Count, type: Int, value: 2.5}]},
      four: {_parameters: [Jump, {name: Count, type: Int, value: 3.5}]}}})");
  const ecs::Entity entity = Show(R"(AxisEventReceiver: {}, AnimatorEventReceiver: {}, AnimatorManager: {},
      AnimatorComponentEventReceiver: {_componentName: View}, Animator: {controller: controller})");
  const auto& animator = *ViewOf(entity)->Get<engine::Animator>();
  Send(entity, "Play", "counts/two");
  // Halves round to the even number: 2.5 gives 2 here and 3.5 gives 4 below. Cutting off would
  // give 3 there, rounding up would give 3 here.
  EXPECT_EQ(animator.GetInteger("Count"), 2);
  EXPECT_EQ(animator.stateName(), "Idle") << "a value resets a trigger";
  // This one reaches the animator through the component name View, not through a receiver of Play.
  Send(entity, "PlayComponent", "counts/four");
  EXPECT_EQ(animator.GetInteger("Count"), 4);
  EXPECT_EQ(animator.stateName(), "Air");

  world.Get<ecs::LocalTransform>(entity).rotation = engine::FromEulerDegrees({0, 90, 0});
  // Parameters are integers, so the floats travel as their bit patterns. The direction is x 0.5
  // and z -1 in the world; for an object turned by 90 degrees, right is -z and ahead is x, which
  // gives 1 and 0.5.
  Send(entity, "SetAxis", {{0, std::bit_cast<int>(0.5f)}, {1, std::bit_cast<int>(-1.0f)}});
  // A message without parameters must leave the direction as it is.
  Send(entity, "SetAxis");
  EXPECT_NEAR(animator.GetFloat("AxisX"), 1, 1e-4f);
  EXPECT_NEAR(animator.GetFloat("AxisY"), 0.5f, 1e-4f);

  world.SetEnabled(entity, false);
  Step();
  world.SetEnabled(entity, true);
  Step(3);
  EXPECT_EQ(animator.GetFloat("AxisX"), 0) << "a pooled object forgets its direction";

  EXPECT_THROW(test::Spawn("AxisEventReceiver: {}"), engine::Error);
}

TEST_F(Receivers, AClipEventPlaysParametersOnAPublishedAnimator) {
  const ecs::Entity entity = Show("AnimatorManager: {}, Animator: {controller: controller}");
  const auto& animator = *ViewOf(entity)->Get<engine::Animator>();
  // The first asset is not of the animator's kind and must change nothing.
  for (const auto& [asset, isDead] : {std::pair("battle/parameters", false), {"play/die", true}}) {
    test::Spawn(fmt::format(R"({{AnimatorComponentEventReceiver: {{_componentName: View}},
        Animator: {{clip: {{length: 1, events: [{{call: PlayComponentOnAnimation, object: {}}}]}}}}}})",
                            asset));
    Step(2);
    EXPECT_EQ(animator.GetBool("Dead"), isDead) << asset;
  }
}

TEST_F(Receivers, NumbersBecomeDigitsInARowOrText) {
  std::vector<std::string> digits;
  for (int digit = 0; digit < 10; ++digit) {
    digits.push_back(test::AddUnnamedAsset(fmt::format("{{name: '{}', Witness: {{}}}}", digit)));
  }
  const ecs::Entity entity = Show(
      fmt::format("NumberEventReceiver: {{_prefabs: [{}]}}, TMPEventReceiver: {{}}, children: [{{template: ui/label}}]",
                  fmt::join(digits, ",")));
  Send(entity, "SetNumber", {{0, 0}});
  Send(entity, "SetNumber", {{0, 305}});
  // The single 0 of the first number is gone, and three digits remain.
  EXPECT_EQ(engine::Get<engine::Scenes>().FindAll<Witness>().size(), 3u);
  // The digits are 2 apart, and the row starts half its width to the left: 3 * 2 / 2 = 3, hence
  // -3, -1 and 1.
  EXPECT_THAT(At("3").transform().position(), IsAt({-3, 0, 0}));
  EXPECT_THAT(At("0").transform().position(), IsAt({-1, 0, 0}));
  EXPECT_THAT(At("5").transform().position(), IsAt({1, 0, 0}));
  EXPECT_THAT(At("5").transform().forward(), IsAt(At("Camera").transform().forward()));

  Send(entity, "InvokeToSetText", {{Damage, -12}});
  // Without a parameter this logs an error and leaves the text as it was.
  Send(entity, "InvokeToSetText");
  EXPECT_EQ(ViewOf(entity)->GetInChildren<ui::Text>()->text(), "-12");
  EXPECT_EQ(test::TakeErrors("no parameter 4").size(), 1u);
}

TEST_F(Receivers, SlowMotionStartsOverAndAlwaysEnds) {
  const ecs::Entity entity = Show("TimeScaleEventReceiver: {_value: 0.5}");
  Send(entity, "TimeScale");
  StepSeconds(0.6f);
  Send(entity, "TimeScale");
  // 1.2 s after the first call the motion is still slow, but 1.1 s after the second it has ended,
  // so the second call restarted the wait.
  StepSeconds(0.6f);
  EXPECT_EQ(engine::Time::scale(), 0.5f);
  StepSeconds(0.5f);
  EXPECT_EQ(engine::Time::scale(), 1);

  Send(entity, "TimeScale");
  // The object goes in the middle of the slow motion, and the clock must not stay slow.
  world.Destroy(entity);
  Step();
  EXPECT_EQ(engine::Time::scale(), 1);

  // One that is called while inactive is not disabled before it goes.
  At("View").Get<TimeScaleEventReceiver>()->TimeScale();
  test::EnterScene("[{name: Lobby}]");
  EXPECT_EQ(engine::Time::scale(), 1);
}

TEST_F(Receivers, MessagesRaiseEventsSoundsAndVibration) {
  test::AddAsset("events", "{type: MessageEvent, assets: {Open: {}, Other: {}}}");
  test::AddAsset("ding", "{type: AudioClip, layers: [{seconds: 1}]}");
  int vibrations = 0;
  engine::Get<engine::Haptics>().motor = [&](engine::Vibration) { ++vibrations; };
  const ecs::Entity entity = Show(R"-(Witness: {}, AudioSource: {}, AudioEventReceiver: {}, VibrateEventReceiver: {},
      MessageEventReceiver: {_onReset: this.Note(reset), _values: [{name: Open, value: this.Note(open)}]})-");
  Send(entity, "Vibrate");
  Send(entity, "PlayAudio", "ding");
  EXPECT_EQ(vibrations, 1);
  EXPECT_TRUE(ViewOf(entity)->Get<engine::AudioSource>()->isPlaying());

  // The receiver has no entry for Other, so nothing is noted for it.
  Send(entity, "Call", "events/Other");
  Send(entity, "Call", "events/Open");
  world.Destroy(entity);
  Step();
  EXPECT_THAT(Witness::Take(), ElementsAre("open", "reset"));
}

}  // namespace
}  // namespace Kestrova
