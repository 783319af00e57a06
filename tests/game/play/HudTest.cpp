#include <set>

#include "engine/core/Time.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Hud : testing::Test, test::Game {};

TEST_F(Hud, APauseThatRacesALevelUpLeavesOneOfThemInChargeOfTheClock) {
  std::set<bool> winners;
  for (int frames = 15; frames < 24; ++frames) {
    SCOPED_TRACE(frames);
    PassHours(1);
    EnterLevel(2);
    StepSeconds(0.2f);
    status().exp = status().expMax;
    Step(frames);
    finger().Tap(*Find("PauseButton"));
    StepSeconds(1);

    const bool isPaused = Find("Pause");
    winners.insert(isPaused);
    ASSERT_NE(isPaused, Find("Offer") != nullptr);
    EXPECT_EQ(engine::Time::scale(), 0);

    if (isPaused) Tap("Resume");
    Tap("Cards/Card");
    Tap("Picked/Continue");
    Step(3);
    EXPECT_EQ(engine::Time::scale(), 1);
  }
  EXPECT_EQ(winners.size(), 2) << "the frames must lie on both sides of the cards' arrival";
}

TEST_F(Hud, TheVictoryShowsItsRanksAndOpensItsChestOnce) {
  ClearStage("play1");
  ClearStage("play2");
  Tap("Chest");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("Cleared/Lit"));
  EXPECT_TRUE(Find("Unhurt/Lit"));
  EXPECT_TRUE(Find("Prize/Reward"));
  EXPECT_FALSE(Find("Chest"));

  Tap("Quit");
  AwaitScene("Login");
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_THAT(test::TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kestrova
