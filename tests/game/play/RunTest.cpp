#include <set>

#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "level/components/LevelObject.h"
#include "level/components/LevelStatus.h"
#include "level/components/Spawner.h"
#include "level/hud/LevelManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/game/Bot.h"

namespace Kestrova {
namespace {

/// How a run of the second level ends, and what the next one keeps of it.
struct Runs : testing::Test, test::Game {
  Runs() {
    ClearStage("play1");
    ClearStage("play2");
    Quit();
    TakeRewards();
    StepSeconds(2);
    lobbyGold = LoginManager::instance()->gold();
    Tap("Play");
    AwaitScene("Level2");
  }

  std::set<int> skills() const {
    std::set<int> held;
    for (const SkillActiveIndex& skill : world().Get<const SkillActiveIndex>(hero())) held.insert(skill.value);
    return held;
  }

  void PickACard() {
    status().exp = status().expMax;
    Tap("Cards/Card");
    Tap("Picked/Continue");
  }

  void Quit() { Leave("Quit"); }
  /// Taps the button that leaves, from a menu, or from the pause's question.
  void Leave(std::string_view button = "Leave") {
    Tap(button);
    AwaitScene("Login");
    EXPECT_EQ(engine::Time::scale(), 1);
    EXPECT_TRUE((ecs::Query<LevelObject, ecs::WithDisabled>().IsEmpty()));
  }

  /// In the lobby before the second level.
  int lobbyGold = 0;
};

TEST_F(Runs, ADefeatLeavesNothingToTheLobbyOrTheNextLevel) {
  StepSeconds(3);
  ASSERT_FALSE(ecs::Query<SpawnerEntity>().IsEmpty());
  const int fullHp = world().Get<const EffectTargetData>(hero()).hpMax;
  // Her cards keep a still hero alive for long, and she may rise once: at 1 HP with no revival left the first
  // touch ends the run.
  EffectTarget& target = world().Get<EffectTarget>(hero());
  target.hp = 1;
  target.times = 0;
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  Quit();

  EnterLevel(3);
  StepSeconds(0.5f);
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_EQ(world().Get<const EffectTarget>(hero()).hp, fullHp);
  EXPECT_EQ(status().gold, 0);
  EXPECT_FALSE(Find("Defeat"));
}

TEST_F(Runs, TryingAgainAfterADefeatPaysOnlyTheGoldOfTheNewRun) {
  const auto gauge = [&] { return std::stoi(TextAt("Top/Gold/Label")); };
  test::Bot(*this).Play(120, [&] { return gauge() > 0; });
  ASSERT_GT(gauge(), 0);
  EffectTarget& target = world().Get<EffectTarget>(hero());
  target.hp = 1;
  target.times = 0;
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  ASSERT_GT(std::stoi(TextAt("Run/Gold/Label")), 0);
  Tap("Restart");
  Step(2);
  EXPECT_EQ(gauge(), 0);

  test::Bot(*this, 2).Play(120, [&] { return gauge() > 0; });
  Tap("PauseButton");
  const int shown = std::stoi(TextAt("Run/Gold/Label"));
  Tap("Quit");
  Leave();
  EXPECT_EQ(LoginManager::instance()->gold(), lobbyGold + shown);
}

TEST_F(Runs, AContinuedOneHasItsStageExperienceRageAndSkills) {
  StepSeconds(0.2f);
  const std::set<int> firstSkills = skills();
  for (int card = 0; card < 3; ++card) PickACard();
  Await("some rage", [] { return LevelManager::instance()->rage >= 5; });
  status().exp = 2;
  ClearStage("play1");
  Await("the second stage", [&] { return status().stage == 1; });
  Step();
  const LevelStatus saved = status();
  const int rage = LevelManager::instance()->rage;
  const std::set<int> savedSkills = skills();
  ASSERT_NE(savedSkills, firstSkills);
  Tap("PauseButton");
  Tap("Quit");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("LeaveCheck")) << "leaving from the pause asks first";
  Tap("LeaveCheck/Window/Choices/Stay");
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("LeaveCheck"));
  EXPECT_TRUE(Find("Pause")) << "staying keeps the run";
  Tap("Quit");
  Leave();
  TakeRewards();

  StepSeconds(2);
  Tap("Continue");
  StepSeconds(0.5f);
  Tap("Choices/GoOn");
  Await("the hero", [&] { return hero() && IsAt("play2"); });
  Step(5);
  EXPECT_EQ(status().exp, saved.exp);
  EXPECT_EQ(status().expMax, saved.expMax);
  EXPECT_NEAR(LevelManager::instance()->rage, rage, 1) << "her first shot earns one more";
  EXPECT_EQ(world().Get<const SkillRage>(hero()).value, LevelManager::instance()->rage);
  EXPECT_EQ(skills(), savedSkills);
}

}  // namespace
}  // namespace Kestrova
