#include "tests/support/game/Bot.h"

namespace {

using End = test::Outcome::End;

/// How a run of the second level ends, and what the next one keeps of it.
struct Runs : testing::Test, test::Game {
  Runs() {
    ClearStage("play1");
    ClearStage("play2");
    Quit();
    TakeRewards();
    lobbyGold = purseGold();
    Tap("Play");
    AwaitScene("Level2");
  }

  /// Plays standing still until she falls.
  void Fall() { ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, End::Lost); }

  void Quit() { Leave("Quit"); }
  /// Taps the button that leaves, from a menu, or from the pause's question.
  void Leave(std::string_view button = "Leave") {
    Tap(button);
    AwaitScene("Login");
    EXPECT_THAT(Look().Of("levels/"), testing::IsEmpty()) << "the level is gone";
  }

  /// In the lobby before the second level.
  int lobbyGold = 0;
};

TEST_F(Runs, ADefeatLeavesNothingToTheLobbyOrTheNextRun) {
  StepSeconds(3);
  ASSERT_THAT(Look().Of("enemies/meshes/"), testing::Not(testing::IsEmpty()));
  const int fullHp = NumberAt("HeroBar/Number");
  ASSERT_NO_FATAL_FAILURE(Fall());
  Quit();
  EnterLobby();
  EXPECT_TRUE(Moves("lobby/")) << "the defeat's stopped clock runs again";

  Tap("Play");
  AwaitScene("Level2");
  StepSeconds(0.5f);
  EXPECT_EQ(NumberAt("HeroBar/Number"), fullHp);
  EXPECT_EQ(TextAt("Top/Gold/Label"), "0");
  EXPECT_FALSE(Find("Defeat"));
  Await("the new run's horde", [&] { return !Look().Of("enemies/meshes/").empty(); });
  // One that has just come may stand a moment as it lands.
  EXPECT_TRUE(Moves("enemies/meshes/", 2)) << "the new run's clock runs";
}

TEST_F(Runs, TryingAgainAfterADefeatPaysOnlyTheGoldOfTheNewRun) {
  const auto gauge = [&] { return NumberAt("Top/Gold/Label"); };
  test::Bot(*this).Play(120, [&] { return gauge() > 0; });
  ASSERT_GT(gauge(), 0);
  ASSERT_NO_FATAL_FAILURE(Fall());
  ASSERT_GT(NumberAt("Run/Gold/Label"), 0);
  Tap("Restart");
  Step(2);
  EXPECT_EQ(gauge(), 0);

  test::Bot(*this, 2).Play(120, [&] { return gauge() > 0; });
  Tap("PauseButton");
  const int shown = NumberAt("Run/Gold/Label");
  Tap("Quit");
  Leave();
  EXPECT_EQ(purseGold(), lobbyGold + shown);
}

TEST_F(Runs, AContinuedOneHasItsStageExperienceRageAndSkills) {
  StepSeconds(0.2f);
  const std::vector<std::string> firstSkills = HeldSkills();
  // Cards and some rage.
  test::Bot(*this).Play(300, [&] { return HeldSkills() != firstSkills && FillAt("HeroBar/Rage") > 0; });
  ASSERT_TRUE(IsAt("play1")) << "the first stage ended before a card came";
  ClearStage("play1");
  // The bars ease towards what they show.
  StepSeconds(0.5f);
  const float experience = FillAt("Bottom/Experience"), rage = FillAt("HeroBar/Rage");
  const std::vector<std::string> savedSkills = HeldSkills();
  ASSERT_NE(savedSkills, firstSkills);
  Tap("PauseButton");
  Open("Quit");
  EXPECT_TRUE(Find("LeaveCheck")) << "leaving from the pause asks first";
  Tap("LeaveCheck/Window/Choices/Stay");
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("LeaveCheck"));
  EXPECT_TRUE(Find("Pause")) << "staying keeps the run";
  Tap("Quit");
  Leave();
  TakeRewards();
  Open("Continue");
  Tap("Choices/GoOn");
  AwaitScene("Level2");
  EXPECT_TRUE(IsAt("play2"));
  StepSeconds(0.5f);
  EXPECT_NEAR(FillAt("Bottom/Experience"), experience, 0.02f);
  EXPECT_NEAR(FillAt("HeroBar/Rage"), rage, 0.05f) << "her first shot earns one more";
  EXPECT_EQ(HeldSkills(), savedSkills);
}

}  // namespace
