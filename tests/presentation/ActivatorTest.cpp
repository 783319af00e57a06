/*
 * Drives a TimeActivatorController and the activators that report to it, and checks when and in
 * which order they switch on and off. Enter builds a scene whose objects note a plus or a minus
 * with their name when their activator changes, and After steps the clock and takes those notes.
 * Taking empties the shared list, so an expectation covers what happened since the previous take,
 * including notes made before the steps.
 */
#include "engine/core/Random.h"
#include "presentation/activators/TimeActivator.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

struct Activators : Stage {
  /// A controller with the activators A, B and C.
  TimeActivatorController& Enter(const std::string& settings) {
    test::AddAsset("row", R"({Witness: {},
        HierarchyActivator: {_controller: parent, onActive: [this.SetActive, this.Flag]}, abstract: true})");
    return *test::EnterScene("[{TimeActivatorController: " + settings + R"(, children: [
        {name: A, template: row}, {name: B, template: row}, {name: C, template: row}]}])")
                .Get<TimeActivatorController>();
  }

  Notes After(float seconds) {
    StepSeconds(seconds);
    return Witness::Take();
  }
};

TEST_F(Activators, AppearInHierarchyOrderOnRealTime) {
  TimeActivatorController& controller = Enter("{time: 0.5}");
  EXPECT_FALSE(At("A").activeSelf());
  At("C").set_siblingIndex(0);
  engine::Time::set_scale(0);
  // Switching on notes nothing by itself; the first activator comes with the next frame. The scale
  // of 0 stops game time, so the waits must run on real time.
  controller.set_isActive(true);
  EXPECT_THAT(Witness::Take(), IsEmpty());
  EXPECT_THAT(After(kFrame), ElementsAre("+C"));
  // 0.44 s is still short of the 0.5 s wait, and the next 0.1 s passes it.
  EXPECT_THAT(After(0.44f), IsEmpty());
  EXPECT_THAT(After(0.1f), ElementsAre("+A"));
  EXPECT_THAT(After(5), ElementsAre("+B"));

  controller.set_isActive(false);
  // Switching off is immediate and goes A, B, C, although C now leads the hierarchy.
  EXPECT_THAT(Witness::Take(), ElementsAre("-A", "-B", "-C"));
  controller.set_isActive(true);
  Step();
  // The wait already running is not cut short: C came in the step before, and once 0.5 s are over,
  // A and B come together.
  controller.ActivateRightNow();
  EXPECT_THAT(After(0.4f), ElementsAre("+C"));
  EXPECT_THAT(After(0.14f), ElementsAre("+A", "+B"));
}

TEST_F(Activators, ComeOneAFrameWithoutATimeAndPassOverTheDestroyed) {
  Enter("{isActivateOnEnable: true}");
  EXPECT_THAT(After(kFrame), ElementsAre("+A"));
  // B loses its activator and is still noted, while C goes as a whole and is passed over.
  At("B").Get<TimeActivator>()->Destroy();
  At("C").Destroy();
  SceneObject& late = test::Spawn("{name: D, Witness: {}}");
  auto& activator = late.Add<HierarchyActivator>();
  activator.onActive.Add(late.Get<Witness>(), &Witness::Flag);
  At("A").parent()->Get<TimeActivatorController>()->Add(&activator);
  EXPECT_THAT(After(kFrame), ElementsAre("+B"));
  EXPECT_THAT(After(kFrame), ElementsAre("+D"));
}

TEST_F(Activators, AreFinishedAtOnceWhenTheirControllerIsDisabled) {
  TimeActivatorController& controller = Enter("{time: 1, isActivateOnEnable: true}");
  controller.object().SetActive(false);
  Witness::Take();
  controller.object().SetActive(true);
  controller.object().SetActive(false);
  EXPECT_THAT(After(2), IsEmpty()) << "in the first frame of a run, there is no order yet";

  controller.object().SetActive(true);
  Step();
  // The step brought A. Disabling finishes the run with B and C, then switches the three off.
  controller.set_enabled(false);
  EXPECT_THAT(After(3), ElementsAre("+A", "+B", "+C", "-A", "-B", "-C"));

  controller.isActivateOnEnable = false;
  // A run asked for while disabled is kept and starts on enabling.
  controller.set_isActive(true);
  EXPECT_THAT(After(2), IsEmpty());
  controller.set_enabled(true);
  EXPECT_THAT(After(kFrame), ElementsAre("+A"));
}

TEST_F(Activators, StayOffWhenOneOfThemSwitchesTheRunOff) {
  TimeActivatorController& controller = Enter("{time: 0.1, isActivateOnEnable: true}");
  // Added after the template's Flag, so "+B" is noted before the run is switched off.
  At("B").Get<TimeActivator>()->onActive.Add([&](bool) { controller.set_isActive(false); });
  controller.ActivateRightNow();
  EXPECT_THAT(After(1), ElementsAre("+A", "+B", "-A", "-B"));
  EXPECT_FALSE(At("B").Get<TimeActivator>()->isActive());
}

TEST_F(Activators, AreShuffledOnlyIfTheyStartVisible) {
  engine::Global<engine::GlobalRandom>().Seed(1);
  for (const bool startsHidden : {true, false}) {
    std::string rows;
    // A string_view leaves out the closing null that a loop over the literal would visit.
    for (const char name : std::string_view("ABCDEFGH")) {
      rows += fmt::format(
          "{{name: {}, Witness: {{}}, RandomActivator: {{isVailOnDisable: {}, _controller: parent, onActive: "
          "this.Flag}}}},",
          name, startsHidden);
    }
    test::EnterScene("[{TimeActivatorController: {isActivateOnEnable: true}, children: [" + rows + "]}]");
    Witness::Take();
    const Notes order = After(1);
    EXPECT_EQ(order.size(), 8u);
    // A shuffle leaves eight names sorted once in 40320 cases, and the fixed seed makes the
    // outcome repeatable.
    EXPECT_EQ(std::ranges::is_sorted(order), startsHidden);
  }
}

}  // namespace
}  // namespace Kestrova
