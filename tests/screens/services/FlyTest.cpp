/*
 * Tests the icons that fly from a source to a target, in Mini_IconMoveEffectManager and in the
 * simpler Mini_UFlyUI, and the manager's integer tween. The Fly fixture loads one effect row and
 * counts its two completion events; tests adjust that row, call Show and step the engine through
 * the spread, the pause and the flight. Icons are clones pooled under a group object, so child
 * counts show what was made and active counts show what is in flight.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "screens/services/Mini_IconMoveEffectManager.h"
#include "screens/services/Mini_UFlyUI.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

class Fly : public testing::Test {
 protected:
  using Manager = Mini_IconMoveEffectManager;

  Fly() {
    // Spread angles and lengths are random, so a fixed seed makes every run of the tests repeat
    // the same flights.
    engine::Global<engine::GlobalRandom>().Seed(7);
    menu = &test::EnterScene(R"(
- name: Menu
  Mini_IconMoveEffectManager:
    moveEffectDatas:
      - name: Gold
        source: Button
        target: Counter
        style: Coin
        group: Icons
        minCount: 5
        maxCount: 5
        waitTime: 0.1
        type: [{minAngle: 0, maxAngle: 360, minLength: 10, maxLength: 20, time: 0.1}, {time: 0.3}]
  children:
    - {name: Button, position: [-50, -100, 0]}
    - {name: Counter, position: [100, 200, 0]}
    - {name: Coin, active: false}
    - {name: Icons}
)");
    manager = menu->Get<Manager>();
    row().OnSingleComplete.Add([this] { ++singles; });
    // Takes a snapshot at the moment the run is declared over, because by the time a test looks,
    // the remaining icons may have landed.
    row().OnAllComplete.Add([this] {
      ++alls;
      activeAtEnd = ActiveIcons();
      singlesAtEnd = singles;
    });
  }

  Manager::MoveEffectData& row() { return manager->moveEffectDatas_.at(0); }
  engine::SceneObject& icons() const { return *menu->Find("Icons"); }
  int ActiveIcons() const {
    return static_cast<int>(std::ranges::count_if(icons().children(), &engine::SceneObject::activeSelf));
  }
  // The 0 is the index of the only row in moveEffectDatas_.
  void Show() { manager->Show(Manager::MoveEffectDataSub{0, menu->Find("Button")}); }

  test::TestEngine engine{RegisterScreensServices};
  engine::SceneObject* menu = nullptr;
  Manager* manager = nullptr;
  int singles = 0, alls = 0, activeAtEnd = 0, singlesAtEnd = 0;
};

// Without flyTogether, OnAllComplete is raised at the first landing, when OnSingleComplete has
// been raised once. The other icons fly on and bring the single count to 5, so a listener to
// OnAllComplete must not assume that the group is empty.
TEST_F(Fly, OneByOneTheRunEndsAtTheFirstLanding) {
  Show();
  engine.StepSeconds(2);
  EXPECT_EQ(icons().childCount(), 5);
  EXPECT_EQ(singles, 5);
  EXPECT_EQ(alls, 1);
  EXPECT_EQ(singlesAtEnd, 1);
  EXPECT_GT(activeAtEnd, 1) << "the others are still flying";
  EXPECT_EQ(ActiveIcons(), 0);
  for (const engine::SceneObject& icon : icons().children()) {
    EXPECT_EQ(icon.transform().position(), glm::vec3(100, 200, 0));
    EXPECT_EQ(icon.transform().localScale(), glm::vec3(1));
  }
}

TEST_F(Fly, AnIconGrowsAsItSpreadsAndWaitsAtItsSpreadBeforeItFlies) {
  Show();
  const engine::SceneObject& first = icons().child(0);
  engine.Step();
  const float scale = first.transform().localScale().x;
  EXPECT_GT(scale, 0);
  EXPECT_LT(scale, 1);

  // The spread takes 0.1 s and the pause after it as long again.
  engine.StepSeconds(0.12f);
  // The icon starts at the button, so its distance from (-50, -100, 0) must lie within the row's
  // minLength 10 and maxLength 20. The margin of 0.001 covers float rounding.
  const glm::vec3 spread = first.transform().position();
  const float length = glm::distance(spread, glm::vec3(-50, -100, 0));
  EXPECT_GE(length, 10 - 1e-3f);
  EXPECT_LE(length, 20 + 1e-3f);
  EXPECT_EQ(spread.z, 0) << "the spread turns in the screen's plane";
  EXPECT_EQ(first.transform().localScale(), glm::vec3(1));
  engine.Step();
  EXPECT_EQ(first.transform().position(), spread) << "it holds still through the pause";
}

// With flyTogether, OnSingleComplete stays silent and OnAllComplete waits for the last icon, which
// is still active while the event is raised.
TEST_F(Fly, TogetherTheLastLandingEndsTheRun) {
  row().flyTogether = true;
  Show();
  engine.StepSeconds(2);
  EXPECT_EQ(singles, 0);
  EXPECT_EQ(alls, 1);
  EXPECT_EQ(activeAtEnd, 1) << "the others have landed";
}

// The first run's icon is in flight when the second asks for two, so two are cloned: 1 + 2 = 3.
// After both runs have ended, a run of three finds all it needs in the pool. The final count of 2
// is from the finished runs, as the third has only just begun.
TEST_F(Fly, IconsComeBackToThePoolWhenTheyLand) {
  row().minCount = row().maxCount = 1;
  Show();
  engine.Step();
  row().minCount = row().maxCount = 2;
  Show();
  engine.StepSeconds(0.1f);
  EXPECT_EQ(icons().childCount(), 3) << "the flying icon is not free, nor is one this run has taken";
  EXPECT_EQ(ActiveIcons(), 3);

  engine.StepSeconds(2);
  row().minCount = row().maxCount = 3;
  Show();
  EXPECT_EQ(icons().childCount(), 3);
  EXPECT_EQ(alls, 2);
}

TEST_F(Fly, TheFlightTakesItsSecondTimeOrHalfASecond) {
  row().minCount = row().maxCount = 1;
  // With no pause, the whole run is the 0.1 s spread plus the flight.
  row().waitTime = 0;
  // The second entry of type gives the flight time: 0.1 + 0.3 = 0.4 s in all. With a single entry
  // the flight falls back to 0.5 s, making 0.6 s. The upper bound allows 0.1 s more for whole
  // frames.
  for (const auto& [times, flight] : {std::pair{std::vector{0.1f, 0.3f}, 0.3f}, {std::vector{0.1f}, 0.5f}}) {
    row().type.clear();
    for (const float time : times) row().type.push_back({.time = time});
    alls = 0;
    const double start = engine::Time::now();
    Show();
    ASSERT_TRUE(engine.StepUntil([&] { return alls == 1; }));
    const double took = engine::Time::now() - start;
    EXPECT_GE(took, 0.1 + flight) << flight;
    EXPECT_LT(took, 0.1 + flight + 0.1) << flight;
  }
}

TEST_F(Fly, ABadIndexIsReportedAndARunWithoutIconsStillEnds) {
  // The table has one row, so index 1 is the first one out of range. No icon is made and no
  // completion is raised, as the count of 1 at the end of this test confirms.
  manager->Show(Manager::MoveEffectDataSub{1, menu->Find("Button")});
  EXPECT_THAT(test::TakeErrors(), ElementsAre("index 超出数组界限"));
  EXPECT_EQ(icons().childCount(), 0);

  row().minCount = row().maxCount = 0;
  // With no icons to land, OnAllComplete is raised inside Show itself; no frame is stepped before
  // the check.
  Show();
  EXPECT_EQ(alls, 1);
}

// Each callback gets the increment since the last one, not the running value. Frames that would
// add 0 are skipped, and however uneven the frames, the increments must add up to the total, also
// when it is negative. A duration of 0 delivers the total in one step.
TEST_F(Fly, TheTweenAddsWholeStepsThatSumToItsTotal) {
  const struct {
    int total;
    float duration;
  } cases[] = {{7, 0.2f}, {7, 0}, {0, 0.2f}, {-5, 0.1f}, {1000, 0.3f}};
  const float deltas[] = {0.013f, 0.031f, 0.007f, 0.05f, 0.02f};
  for (const auto& c : cases) {
    std::vector<int> steps;
    int completions = 0;
    manager->TweenInt([&](int step) { steps.push_back(step); }, [&] { ++completions; }, c.total, c.duration);
    // Five deltas add up to 0.121 s, so 40 frames last 0.968 s, well past the longest duration of
    // 0.3 s.
    for (int frame = 0; frame < 40; ++frame) engine.Step(1, deltas[frame % 5]);
    int sum = 0;
    for (const int step : steps) {
      EXPECT_NE(step, 0);
      sum += step;
    }
    EXPECT_EQ(sum, c.total) << c.total << " over " << c.duration;
    EXPECT_EQ(completions, 1);
    if (c.duration == 0) {
      EXPECT_THAT(steps, ElementsAre(c.total));
    }
    if (c.total == 0) {
      EXPECT_TRUE(steps.empty());
    }
  }
}

TEST(FlyUI, MakesFromTheMinimumUpToButNotTheMaximumAndLandsThemAll) {
  test::TestEngine engine{RegisterScreensServices};
  engine::Global<engine::GlobalRandom>().Seed(7);
  engine::SceneObject& root = test::EnterScene(R"(
- name: Panel
  Mini_UFlyUI: {source: Chest, target: Bag, style: Icons/Coin, minCount: 3, maxCount: 4, angle: 90,
                minRandomHorizontal: -20, maxRandomHorizontal: 20, minRandomVertical: -30, maxRandomVertical: -10}
  children:
    - {name: Chest, position: [0, 0, 0]}
    - {name: Bag, position: [300, 400, 0]}
    - {name: Icons, children: [{name: Coin, active: false}]}
)");
  // The maximum is exclusive, so a range of 3 to 4 gives three icons each time. The second and
  // third runs reuse the clones of the first, which keeps the child count at 4.
  for (int run = 0; run < 3; ++run) {
    root.Get<Mini_UFlyUI>()->Show();
    engine.StepSeconds(1.5f);
  }
  const engine::SceneObject& icons = *root.Find("Icons");
  EXPECT_EQ(icons.childCount(), 4) << "the template and three clones";
  for (const engine::SceneObject& icon : icons.children()) {
    EXPECT_FALSE(icon.activeSelf());
    // The glide places before it counts the frame off, so its last frame is one short of the bag.
    if (&icon != &icons.child(0)) {
      // The bag is 500 units from the chest and the random offset adds at most about 36, so no
      // glide is longer than 540. One frame of 0.02 s out of 0.5 s covers at most 21.6 of that.
      EXPECT_LT(glm::distance(icon.transform().position(), glm::vec3(300, 400, 0)), 540 * 0.02f / 0.5f);
    }
  }
}

}  // namespace
}  // namespace Kestrova
