/*
 * Loads small scenes with progress bars, drives them through set_value, Reset and Parse, and
 * checks the events they raise and what they show. A test calls Show first, then Listen to record
 * events under a label; Heard hands over what was recorded since it was last called, so a check
 * also clears the way for the next one. Bars that move over time are given frames with Step or
 * StepSeconds before they are checked.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/progress/TextProgressbar.h"
#include "tests/framework/ui/ControlTest.h"

namespace Nerq::UI {
namespace {

class Bars : public ControlTest {
 protected:
  Progressbar& bar() { return At<Progressbar>("Bar"); }
};

TEST_F(Bars, ARangeFiresOnlyWhenEnteredFromAnotherAndChangesOnlyWhenReal) {
  Show("- {name: Bar, MixProgressbar: {events: [{min: 0, max: 0.5}, {min: 0.5, max: 1}]}}");
  Listen(bar().events[0].onCallback, "low");
  Listen(bar().events[1].onCallback, "high");
  Listen(bar().onIncrement, "up");
  Listen(bar().onDecrement, "down");
  // Each step starts where the last one ended. 0.5 belongs to both ranges, but only "low" is
  // heard; 0.7000001 is too close to 0.7 to count as a change. 1.5 rises without a range event,
  // and coming back to 0.7 does not fire "high" again, since that range was never left for
  // another.
  const std::pair<float, const char*> steps[] = {{0.5f, "low 0.5, up"},  {0.5f, ""},   {0.7f, "high 0.7, up"},
                                                 {0.7000001f, ""},       {1.5f, "up"}, {0.7f, "down"},
                                                 {0.2f, "low 0.2, down"}};
  for (const auto& [value, events] : steps) {
    bar().set_value(value);
    EXPECT_EQ(engine::Join(Heard(), ", "), events) << value;
  }
  // Going from 0.2 to 1 by Reset still enters the upper range, but raises no "up".
  bar().Reset(1);
  EXPECT_THAT(Heard(), ElementsAre("high 1"));
  EXPECT_THROW(bar().Parse("half"), engine::Error);
  EXPECT_EQ(bar().value(), 1);
}

TEST_F(Bars, AMixSetsItsMembersFirstAndTextsShowWholePercentages) {
  Show(R"(- {name: Bar, MixProgressbar: [Label, Relay]}
- {name: Label, template: ui/label, TextProgressbar: {text: this}}
- {name: Relay, TextEventProgressbar: {}})");
  Listen(At<TextEventProgressbar>("Relay").onText, "text");
  // Runs while the mix is announcing a rise: its member already holds the new value, the mix
  // itself still the old one.
  bar().onIncrement.Add([&] { EXPECT_LT(bar().value(), At<Progressbar>("Relay").value()); });
  // 12.5 is shown as 12 and 37.5 as 38, so halves go to the even number.
  for (const char* text : {"0.125", "0.375", "1"}) bar().Parse(text);
  EXPECT_EQ(At<ui::Text>("Label").text(), "100%");
  bar().Reset(0);
  EXPECT_EQ(At<ui::Text>("Label").text(), "");
  // Set on the relay alone; infinity ends up as the lowest 32-bit integer in its text.
  At<Progressbar>("Relay").set_value(engine::kInfinity);
  EXPECT_THAT(Heard(), ElementsAre("text 12%", "text 38%", "text 100%", "text ", "text -2147483648%"));
}

TEST_F(Bars, AnImageEasesWhileEnabledAndOtherwiseJumps) {
  Show("- {name: Bar, template: ui/progress, ImageProgressbar: {isInvert: true}}");
  const auto& image = At<ui::Image>("Bar/Fill");
  bar().set_value(0.8f);
  engine.Step(3);
  // value() gives what is shown at the moment, not the 0.8 being approached.
  EXPECT_TRUE(bar().value() > 0.05f && bar().value() < 0.7f) << bar().value();
  EXPECT_FLOAT_EQ(image.fillAmount(), 1 - bar().value());

  bar().Reset(0.5f);
  engine.Step();
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
  bar().set_enabled(false);
  bar().set_value(0.3f);
  // No frame has passed since set_value, so a disabled bar must write its fill at once: 1 - 0.3 =
  // 0.7.
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.7f);
}

TEST_F(Bars, ARectGrowsOrSlidesAlongItsOwnAxis) {
  // The anchors expected at 0.25. A clamped bar grows from its starting side, so RightToLeft
  // begins at 1 - 0.25 = 0.75. With isClamp off the rect keeps its full length and slides, as from
  // 0.75 to 1.75.
  const struct {
    const char* settings;
    glm::vec2 min, max;
  } cases[] = {{"layout: LeftToRight", {0, 0}, {0.25f, 1}},
               {"layout: RightToLeft", {0.75f, 0}, {1, 1}},
               {"layout: UpToDown, isClamp: false", {0, 0.75f}, {1, 1.75f}},
               {"layout: DownToUp, isClamp: false", {0, -0.75f}, {1, 0.25f}}};
  for (const auto& c : cases) {
    Show(fmt::format("- {{name: Bar, rect: Stretch, RectProgressbar: {{maxSpeed: 9, {}}}}}", c.settings));
    bar().set_value(0.25f);
    engine.StepSeconds(10);
    EXPECT_THAT(At<ui::RectTransform>("Bar").anchorMin(), IsNear(c.min.x, c.min.y)) << c.settings;
    EXPECT_THAT(At<ui::RectTransform>("Bar").anchorMax(), IsNear(c.max.x, c.max.y)) << c.settings;
  }
}

TEST_F(Bars, AnAnimatorIsFoundByTheBarsNameOnceItIsPublished) {
  Show("- {name: Bar, AnimatorProgressbar: {paramterName: Fill}}");
  bar().set_value(0.4f);
  // This frame passes with no animator to drive; the value must still reach the one spawned next.
  engine.Step();
  auto& model = test::Spawn(R"({name: Bar, ComponentManager: {},
      Animator: {controller: {floats: [Fill], states: [{name: Idle}]}}})");
  engine.Step();
  EXPECT_EQ(model.Get<engine::Animator>()->GetFloat("Fill"), 0.4f);
  EXPECT_EQ(bar().root(), &model);
}

TEST_F(Bars, ATriggerComparesWithTheShownValue) {
  Show(R"(- name: Bar
  Animator: {controller: {triggers: [Gain], states: [{name: Idle}, {name: Flash, when: Gain}]}}
  AnimatorProgressbar: {animator: this, type: TriggerPositive, paramterName: Gain, smoothTime: 1, maxSpeed: 1})");
  auto& animator = At<engine::Animator>("Bar");
  bar().Reset(0.2f);
  // The shown value starts at 0.2, so 0.1 is a fall and fires nothing. After two frames towards
  // 0.9 it is still below 0.5, so 0.5 counts as a gain although it is less than the previous
  // target.
  for (const auto& [value, state] : {std::pair(0.1f, "Idle"), {0.9f, "Flash"}, {0.5f, "Flash"}}) {
    animator.Play("Idle");
    bar().set_value(value);
    engine.Step(2);
    EXPECT_EQ(animator.stateName(), state) << value;
  }
}

TEST_F(Bars, ContentThatCouldNeverWorkIsRefused) {
  for (const char* bar : {"MixProgressbar: [this]", "ImageProgressbar: {}", "TextProgressbar: {events: [{min: 1}]}"}) {
    EXPECT_THROW(test::Spawn(bar), engine::Error) << bar;
  }
}

}  // namespace
}  // namespace Nerq::UI
