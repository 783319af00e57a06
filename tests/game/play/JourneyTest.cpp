#include "tests/support/game/Bot.h"

namespace {

using test::Bot;
using End = test::Outcome::End;

/// A new player's first sitting, through fingers and keys alone.
class Journey : public testing::Test {
 protected:
  /// Where she is drawn.
  glm::vec3 position() { return test::HeroIn(game.Look()).value(); }
  int hp() const { return game.NumberAt("HeroBar/Number"); }

  std::vector<std::string> skills() const { return game.HeldSkills(); }

  /// How far the hero gets with the stick held one way for a moment.
  glm::vec3 Run(glm::vec2 direction) {
    const glm::vec3 start = position();
    game.Steer(direction);
    game.StepSeconds(0.5f);
    game.Steer({});
    game.StepSeconds(0.2f);
    return position() - start;
  }

  void TryTheControls() {
    const glm::vec3 walk = Run({1, 0});
    EXPECT_GT(walk.x, 2);
    EXPECT_NEAR(walk.z, 0, 0.1f);
    game.HoldKey(engine::Key::LeftShift, true);
    EXPECT_LT(Run({-1, 0}).x, -1.2f * walk.x);
    game.HoldKey(engine::Key::LeftShift, false);
    game.HoldKey(engine::Key::Space, true);
    game.StepSeconds(0.3f);
    game.HoldKey(engine::Key::Space, false);
    EXPECT_GT(position().y, 1);
  }

  /// Wins the level being played, opens its chest and goes back to the lobby, where its gold arrives.
  void WinAndCollect() {
    ASSERT_EQ(Bot(game).Play().end, End::Won);
    game.Await("the victory's rows", [&] { return game.Find("Run/Gold/Label"); });
    const int loot = game.NumberAt("Run/Gold/Label");
    game.Tap("Chest");
    game.LeaveTheLevel();
    game.TakeRewards();
    EXPECT_GT(loot, 0);
    EXPECT_GT(game.purseGold(), gold_ + loot);
    gold_ = game.purseGold();
  }

  void StartTheNextLevel(std::string_view level) {
    game.StepSeconds(2);
    energyBeforeStart_ = game.purseEnergy();
    game.Tap("Play");
    game.AwaitScene(level);
  }

  void PickACard() {
    const std::vector<std::string> firstSkills = skills();
    Bot(game).Play(30, [&] { return skills() != firstSkills; });
    ASSERT_NE(skills(), firstSkills);
  }

  /// Standing still, she lasts a while on the last level and picks her cards, but falls in the end.
  void FallAndRestart() {
    const std::vector<std::string> firstSkills = skills();
    const int fullHp = hp();
    const test::Outcome outcome = Bot(game, 1, Bot::Style::StandStill).Play();
    ASSERT_EQ(outcome.end, End::Lost) << outcome.ToText();
    ASSERT_FALSE(outcome.stages.at(0).cards.empty());
    game.Tap("Restart");
    game.Step(2);
    EXPECT_EQ(hp(), fullHp);
    EXPECT_EQ(skills(), firstSkills);
    EXPECT_EQ(game.TextAt("Top/Kills/Label"), "0");
    game.StepSeconds(1);
    EXPECT_TRUE(game.Moves("enemies/meshes/")) << "the defeat's stopped clock runs again";
  }

  void PauseAndQuit() {
    game.Tap("PauseButton");
    game.Step();
    EXPECT_EQ(Run({0, 1}), glm::vec3());
    game.Tap("Quit");
    game.Tap("Leave");
    game.AwaitScene("Login");
    EXPECT_TRUE(game.Moves("lobby/")) << "the pause's stopped clock runs again";
  }

  test::Game game;
  /// In the lobby, after the last level won.
  int gold_ = 0;
  /// In the lobby, just before the last level was started.
  int energyBeforeStart_ = 0;
};

TEST_F(Journey, LeadsFromAFreshInstallToARelaunchThatKeptTheProgress) {
  ASSERT_TRUE(game.IsIn("Level1"));
  TryTheControls();
  ASSERT_NO_FATAL_FAILURE(WinAndCollect());
  StartTheNextLevel("Level2");
  ASSERT_NO_FATAL_FAILURE(PickACard());
  ASSERT_NO_FATAL_FAILURE(WinAndCollect());
  StartTheNextLevel("Level3");
  ASSERT_NO_FATAL_FAILURE(FallAndRestart());
  PauseAndQuit();
  const int gold = game.purseGold(), energy = game.purseEnergy();
  EXPECT_GE(gold, gold_);
  // A won level hands its price back and the slot machine's jackpot may add more, even beyond the maximum, so the
  // purse may well be full again. The last start was paid for, though, and a lost run gives nothing back.
  EXPECT_LT(energy, energyBeforeStart_) << "the start of the last level spent energy";

  game.Relaunch();
  game.AwaitScene("Login");
  EXPECT_EQ(game.purseGold(), gold);
  EXPECT_EQ(game.purseEnergy(), energy);
  StartTheNextLevel("Level3");
}

}  // namespace
