#include "battle-extensions/components/GoldMove.h"
#include "engine/ecs/Query.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The canyon's last stage played by the bot until her final form flies in and the victory stops the clock, with a coin
/// of a kill held on the ground so that it is still on its way then.
struct CoinsScenario : testing::Test, test::Scenario {
  /// What the coins in the field still carry to the gold counter.
  int GoldOnItsWay() const {
    int gold = 0;
    ecs::Query<const MiniGoldMoveStyleDataComponent>().ForEach(
        [&](const MiniGoldMoveStyleDataComponent& coin) { gold += coin.enemyGoldCount; });
    return gold;
  }

  /// A coin that carries gold and has not set out, kept where it lies for good.
  bool HoldACoin() {
    bool isHeld = false;
    ecs::Query<const MiniGoldMoveStyleDataComponent, MiniGoldMoveStyleComponent>().ForEach(
        [&](const MiniGoldMoveStyleDataComponent& coin, MiniGoldMoveStyleComponent& style) {
          if (isHeld || coin.enemyGoldCount == 0 || style.trueCanFly || style.manageAllowFly) return;
          style.canFlyToFullCount = style.canFlyToSelfTime = false;
          style.waitTimeToFullCount = style.waitTimeToSelfFly = 1e6f;
          isHeld = true;
        });
    return isHeld;
  }
};

TEST_F(CoinsScenario, TheVictoryCountsTheGoldOfCoinsStillOnTheirWayAndShowsIt) {
  EnterLevel(2, 2);
  test::Bot bot(*this);
  bool isHeld = false;
  bot.Play(900, [&] {
    if (!isHeld) isHeld = HoldACoin();
    return IsAt("crown");
  });
  ASSERT_TRUE(IsAt("crown"));

  // Frame by frame, so that the last look comes just before the victory's.
  int owed = 0;
  while (!IsAt("win")) {
    ASSERT_TRUE(hero()) << "she fell";
    if (Find("Choice")) bot.Play(60, [&] { return !Find("Choice"); });
    if (!isHeld) isHeld = HoldACoin();
    owed = status().gold + GoldOnItsWay();
    Step();
  }
  ASSERT_TRUE(isHeld) << "no coin was on its way in the last stage";
  EXPECT_EQ(GoldOnItsWay(), 0) << "every coin's gold is counted at the victory";
  EXPECT_GE(status().gold, owed);
  constexpr char kShown[] = "Victory/Window/Body/Run/Gold/Label";
  Await("the victory's window", [&] { return Find(kShown) != nullptr; });
  EXPECT_EQ(NumberAt(kShown), status().gold) << "the victory shows what was counted";
  StepSeconds(3);
  EXPECT_EQ(NumberAt(kShown), status().gold) << "and no coin brings it again";
}

}  // namespace
}  // namespace Kestrova
