#include "battle-extensions/components/Slot.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "combat/components/Skill.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The glade's last stage, picked on the debug panel, with a slot machine that wins an upgrade at every spin.
struct PrizeScenario : testing::Test, test::Scenario {
  PrizeScenario() {
    EnterLevel(1, 1);
    auto& odds = world().Get<Mini_SlotComponent>(hero());
    odds.goldWeight = odds.rewardWeight = 0;
  }

  std::vector<int> SkillsSheHolds() {
    std::vector<int> held;
    for (const SkillActiveIndex& skill : world().Get<const SkillActiveIndex>(hero())) held.push_back(skill.value);
    return held;
  }

  /// Spins until the machine deals a won upgrade's cards under it.
  void AwaitAPrize() {
    constexpr int kFramesOfASpin = 400;
    for (int spin = 0; spin < 5 && !Find("Prizes/Row/Card"); ++spin) {
      MiniUISlotsInstance::instance()->SetSkillActive(true);
      for (int frame = 0; frame < kFramesOfASpin && !Find("Prizes/Row/Card"); ++frame) Step();
    }
  }
};

// A prize's cards wait for a pick while the battle goes on, and the slot machine hands over no other choice meanwhile,
// the last stage's final form included. The end of that stage takes the prize for her, and the form and the victory
// follow.
TEST_F(PrizeScenario, APrizeLeftLyingIsTakenWhenTheLastStageEndsAndTheVictoryFollowsItsFinalForm) {
  AwaitAPrize();
  ASSERT_TRUE(Find("Prizes/Row/Card")) << "no spin won an upgrade";
  ASSERT_TRUE(IsAt("play2"));
  const std::vector<int> before = SkillsSheHolds();

  status().value = status().max;
  Await("the last stage's end", [&] { return IsAt("crown"); });
  StepSeconds(0.3f);
  EXPECT_TRUE(Find("Flight/Crown")) << "the final form flies in";
  EXPECT_FALSE(Find("Prizes/Row/Card")) << "the prize is taken";
  const std::vector<int> held = SkillsSheHolds();
  EXPECT_NE(held, before) << "and what it offered is hers";
  StepSeconds(5);
  ASSERT_TRUE(IsAt("win")) << "its arrival ends the level";
  EXPECT_NE(SkillsSheHolds(), held) << "and she holds the form that came";
  LeaveTheLevel();
}

}  // namespace
}  // namespace Kestrova
