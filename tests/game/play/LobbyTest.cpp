/*
 * Checks through taps what the lobby offers for a chosen level, when a lack of energy holds Play
 * back, and that the sound and vibration switches survive a relaunch. Control swings between the
 * Login scene, where the lobby is, and the level scenes, so each tap that changes the scene is
 * followed by a wait for the new one.
 */
#include "engine/audio/Audio.h"
#include "engine/host/Haptics.h"
#include "tests/support/game/Bot.h"

namespace {

struct Lobby : testing::Test, test::Game {};

TEST_F(Lobby, OffersToContinueWhereAStageWasClearedAndMovesOnAfterAWin) {
  ClearStage("play1");
  ClearStage("play2");
  Tap("Quit");
  AwaitScene("Login");
  TakeRewards();
  EXPECT_TRUE(Find("New"));
  EXPECT_TRUE(Find("Shut/Rewards/Reward"));
  EXPECT_FALSE(Find("Continue"));

  Tap("Previous");
  StepSeconds(1);
  EXPECT_FALSE(Find("Shut"));
  EXPECT_TRUE(Find("Continue"));
  Tap("Next");
  StepSeconds(1);
  EXPECT_FALSE(Find("Continue"));

  Tap("Play");
  AwaitScene("Level2");
  ClearStage("play1");
  Await("the second stage", [&] { return IsAt("play2"); });
  Step(5);
  LeaveTheLevel();
  TakeRewards();
  Open("Continue");
  Tap("Choices/GoOn");
  AwaitScene("Level2");
  ClearStage("play2");
  ClearStage("play3");
  Tap("Quit");
  AwaitScene("Login");
  TakeRewards();
  Tap("Play");
  AwaitScene("Level3");
}

TEST_F(Lobby, StartsNothingWithoutEnergyUntilItHasComeBack) {
  LeaveTheLevel();
  SpendTheEnergy();
  Tap("Play");
  StepSeconds(2);
  EXPECT_TRUE(IsIn("Login"));

  PassHours(1);
  Relaunch();
  Tap("Play");
  AwaitScene("Level1");
}

TEST_F(Lobby, KeepsSoundAndVibrationOffOverARelaunch) {
  // Whether the phone's motor buzzes when an enemy hurts her as she stands still.
  const auto buzzesWhenHurt = [&] {
    bool isFelt = false;
    engine::Get<engine::Haptics>().motor = [&](engine::Vibration) { isFelt = true; };
    const int hp = NumberAt("HeroBar/Number");
    test::Bot(*this, 1, test::Bot::Style::StandStill).Play(300, [&] {
      return NumberAt("HeroBar/Number") < hp && !Find("Choice");
    });
    EXPECT_LT(NumberAt("HeroBar/Number"), hp) << "she was hurt";
    // The hook refers to isFelt, a local of this lambda, so it must go before the return; a later
    // buzz would write to a dead variable.
    engine::Get<engine::Haptics>().motor = nullptr;
    return isFelt;
  };
  // The canyon's horde soon reaches her.
  EnterLevel(2);
  // Shows that the hook does feel a buzz while vibration is on; without this, the last check could
  // pass with a motor that is never called.
  EXPECT_TRUE(buzzesWhenHurt());
  Relaunch();
  EnterLobby();
  Open("OpenSettings");
  Tap("Sound/Switch");
  Tap("Vibration/Switch");

  Relaunch();
  EXPECT_EQ(engine::Get<engine::Audio>().volume(), 0);
  ASSERT_TRUE(ChooseLevel(2));
  Tap("Play");
  AwaitScene("Level2");
  EXPECT_FALSE(buzzesWhenHurt());
}

}  // namespace
