#include "engine/ui/Text.h"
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

// The gold that a defeat shows is paid once, however the run then ends: trying again goes on with it, as a run that
// starts over keeps what the one before gathered, and a kill loses nothing that the panel has shown.
TEST_F(Runs, ADefeatPaysTheGoldThatItShowsOnceHoweverTheRunThenEnds) {
  // The first defeat also pays the stages that it passed for the first time; the runs after it pay their gold alone.
  ASSERT_NO_FATAL_FAILURE(Fall());
  ASSERT_TRUE(IsAt("play3"));
  Quit();
  EnterLobby();
  lobbyGold = purseGold();

  enum class Then { Leave, BeKilled, TryAgainAndBeKilled, TryAgainAndLeave };
  const struct {
    Then then;
    std::string_view name;
  } cases[] = {{Then::Leave, "she leaves by the panel's button"},
               {Then::BeKilled, "the game is killed on the panel"},
               {Then::TryAgainAndBeKilled, "she tries again, and the game is killed"},
               {Then::TryAgainAndLeave, "she tries again, and leaves the new run"}};
  const auto gauge = [&] { return NumberAt("Top/Gold/Label"); };
  for (const auto& [then, name] : cases) {
    SCOPED_TRACE(name);
    Tap("Play");
    AwaitScene("Level2");
    ASSERT_NO_FATAL_FAILURE(Fall());
    int shown = NumberAt("Run/Gold/Label");
    ASSERT_GT(shown, 0);
    if (then == Then::TryAgainAndBeKilled || then == Then::TryAgainAndLeave) {
      Tap("Restart");
      Step(2);
      EXPECT_EQ(gauge(), shown) << "the run tried again starts with the gold";
    }
    switch (then) {
      case Then::Leave:
        Quit();
        break;
      case Then::BeKilled:
      case Then::TryAgainAndBeKilled:
        Kill();
        break;
      case Then::TryAgainAndLeave:
        test::Bot(*this, 2).Play(120, [&] { return gauge() > shown; });
        Tap("PauseButton");
        shown = NumberAt("Run/Gold/Label");
        Tap("Quit");
        Leave();
        break;
    }
    EnterLobby();
    EXPECT_EQ(purseGold(), lobbyGold + shown);
    lobbyGold = purseGold();
  }
}

// A victory counts the gold of the coins still on their way as hers, and pays it and its chest's also when the game
// is killed on it.
TEST_F(Runs, AVictoryPaysTheGoldThatItShowsAlsoWhenTheGameIsKilledOnIt) {
  constexpr char kShown[] = "Victory/Window/Body/Run/Gold/Label";
  const auto win = [&] {
    ASSERT_EQ(test::Bot(*this).Play().end, End::Won);
    Await("the victory's gold", [&] { return Find(kShown); });
    StepSeconds(1);
  };
  // The first victory also pays the stages' own gold.
  ASSERT_NO_FATAL_FAILURE(win());
  Quit();
  EnterLobby();
  lobbyGold = purseGold();

  ASSERT_TRUE(ChooseLevel(2));
  Tap("Play");
  AwaitScene("Level2");
  ASSERT_NO_FATAL_FAILURE(win());
  int shown = NumberAt(kShown);
  Open("Chest");
  for (const engine::SceneObject* prize : FindAll("Prize/Reward")) {
    const auto textOf = [&](std::string_view label) { return prize->Find(label)->Get<engine::ui::Text>()->text(); };
    if (textOf("Title") == "Gold") shown += std::stoi(textOf("Count"));
  }
  Kill();
  EXPECT_THAT(TakeRewards(), testing::ElementsAre("Gold")) << "the lobby says what it paid";
  EXPECT_EQ(purseGold(), lobbyGold + shown);
}

// However a run ends, the lobby greets her with the popup of what it paid, also after a kill on its panel or in the
// middle of it, which the next launch pays; and only once.
TEST_F(Runs, TheLobbyShowsWhatARunPaidOnceHoweverItEnded) {
  // The first defeat also pays the stages that it passed for the first time; the runs after it pay their gold alone.
  ASSERT_NO_FATAL_FAILURE(Fall());
  Quit();
  EXPECT_THAT(TakeRewards(), testing::Contains("Gold"));

  enum class Then { Leave, BeKilled, BeKilledInTheRun };
  const struct {
    Then then;
    std::string_view name;
  } cases[] = {{Then::Leave, "she leaves by the defeat's button"},
               {Then::BeKilled, "the game is killed on the defeat"},
               {Then::BeKilledInTheRun, "the game is killed in the run, after a stage has kept its gold"}};
  for (const auto& [then, name] : cases) {
    SCOPED_TRACE(name);
    lobbyGold = purseGold();
    Tap("Play");
    AwaitScene("Level2");
    if (then == Then::BeKilledInTheRun) {
      ClearStage("play1");
      Await("the second stage", [&] { return IsAt("play2"); });
      Step(5);
    } else {
      ASSERT_NO_FATAL_FAILURE(Fall());
    }
    ASSERT_GT(NumberAt(then == Then::BeKilledInTheRun ? "Top/Gold/Label" : "Run/Gold/Label"), 0);
    if (then == Then::Leave)
      Quit();
    else
      Kill();
    EXPECT_THAT(TakeRewards(), testing::ElementsAre("Gold"));
    EXPECT_GT(purseGold(), lobbyGold);

    Relaunch();
    StepSeconds(2);
    EXPECT_FALSE(Find("LoginRewards/Window/Body/OK")) << "a run is greeted once";
  }

  // One left before it found any gold paid nothing, and shows nothing.
  Tap("Play");
  AwaitScene("Level2");
  LeaveTheLevel();
  StepSeconds(2);
  EXPECT_FALSE(Find("LoginRewards/Window/Body/OK"));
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
