/*
 * Follows the gold of a killed enemy: it is taken back from the level at the kill, travels with a
 * coin that appears once the enemy's entity is gone, and is added again when the coin vanishes at
 * its target. Coins leave in bunches that the target's manager opens, or alone after a wait of
 * their own. The fixture supplies the level with 40 gold, the target and two templates, one that
 * carries gold and one that does not. Tests spawn an enemy, step so that it is set up, kill it,
 * and compare the level's gold with the coins that exist.
 */
#include "battle-extensions/components/GoldMove.h"
#include "battle-extensions/hud/MiniGoldMoveInstance.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/Delays.h"
#include "engine/ecs/Query.h"
#include "level/components/LevelStatus.h"
#include "tests/battle-extensions/Field.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;

// The coin's own wait is picked between waitTimeToSelfFlyMin and waitTimeToSelfFly, here from 2 to
// 3 s. It joins the manager much earlier, after 0.2 s.
constexpr char kCoin[] =
    R"(MiniGoldMoveStyleComponent: {waitTimeToFullCount: 0.2, waitTimeToSelfFly: 3, waitTimeToSelfFlyMin: 2,
    startFullWaitTime: 0.3, startFullWaitTimeMin: 0.1, speed: 4, dropInGroundName: Clink, stopGravityHeight: 0.25,
    gravityScale: 10})";

struct GoldCoins : Field {
  GoldCoins() {
    AddTemplate("coins/gold", kCoin);
    // The waits of 1000 s keep a glint in its place for the length of a test, and DelayDestroy
    // lets a query tell it from a gold coin.
    AddTemplate("coins/glint",
                "DelayDestroy: 100, MiniGoldMoveStyleComponent: {waitTimeToFullCount: 1000, waitTimeToSelfFly: 1000}");
    target = Spawn(
        "position: [0, 6, 20], MiniGoldMoveManagerComponent: {fullCountToFly: 3, canFlyTime: 0.5, disappearRadius: "
        "0.4}");
    Step();
  }

  /// Dies at once, or lingers as dead for `deadTime`.
  ecs::Entity Enemy(glm::vec3 at, int gold, float deadTime = 0, const std::string& more = {}) {
    // The text in `more` lands inside the braces of MiniGoldMoveEnemyComponent, after targetAngle,
    // so it has to begin with a comma, as in ", createOtherPrefab: true".
    return SpawnEnemy(
        at, fmt::format(R"(EffectTargetAuthoring: {{hp: 5, reactions: [{{messageName: Dying, deadTime: {}}}]}},
        EffectTargetLevel: {{gold: {}}},
        MiniGoldMoveEnemyComponent: {{offset: [0, 1, 0], alwPresent: 1, otherAlwPresent: 1, goldPrefabCount: 1, upPow: 2,
            targetAngle: 30{}}},
        MiniGoldMoveEnemyPrefabRences: [{{entityPrefabReference: coins/gold, targetPresent: 1, needApply: true}},
            {{entityPrefabReference: coins/glint, targetPresent: 1}}])",
                        deadTime, gold, more));
  }
  void Kill(ecs::Entity enemy) {
    // 50 is far above the 5 hit points, so one hit kills. The step lets the death and the gold be
    // handled before the test looks.
    Hurt(enemy, {.value = 50});
    Step();
  }

  // Finds whatever has the style component, so glints are counted as well as gold coins.
  std::vector<ecs::Entity> Coins() { return coins_.Entities(); }
  int gold() { return world.Get<const LevelStatus>(levelEntity).gold; }
  MiniGoldMoveStyleComponent& style(ecs::Entity coin) { return get<MiniGoldMoveStyleComponent>(coin); }
  MiniGoldMoveManagerComponent& manager() { return get<MiniGoldMoveManagerComponent>(target); }

  // Members are initialised after the base class and before the constructor's body, so the level's
  // gold exists before the fixture spawns its target and takes its first step.
  const ecs::Entity levelEntity = world.Create(LevelStatus{.gold = 40});
  ecs::Entity target;
  ecs::Query<MiniGoldMoveStyleComponent> coins_;
};

TEST_F(GoldCoins, AKillsGoldComesBackOnlyWithItsCoinWhateverBecomesOfTheEnemy) {
  const ecs::Entity enemy = Enemy({3, 0, 0}, 7, 1);
  Step(3);
  Kill(enemy);
  EXPECT_EQ(gold(), 40) << "the kill's gold is taken back in the frame of the kill";
  Step(30);
  EXPECT_EQ(gold(), 40) << "an enemy that stays dead is registered once";
  EXPECT_TRUE(world.Exists(enemy));
  EXPECT_THAT(Coins(), IsEmpty()) << "no coin while the enemy is still there";

  ASSERT_TRUE(StepUntil([&] { return !Coins().empty(); }, 100));
  EXPECT_FALSE(world.Exists(enemy));
  const std::vector<ecs::Entity> coins = Coins();
  ASSERT_EQ(coins.size(), 1u);
  const ecs::Entity coin = coins[0];
  EXPECT_EQ(get<MiniGoldMoveStyleDataComponent>(coin).enemyGoldCount, 7);
  EXPECT_TRUE(get<MiniGoldMoveStyleDataComponent>(coin).canUseGravity);
  EXPECT_GT(get<MiniGoldMoveStyleDataComponent>(coin).initialVelocity.y, 1.5f) << "it springs up";

  ASSERT_TRUE(StepUntil([&] { return style(coin).stopGravity; }, 300));
  EXPECT_NEAR(position(coin).y, 0.25f, 0.1f);
  // Five more steps on the ground would bring a second Clink if the message were posted in each of
  // them.
  Step(5);
  EXPECT_THAT(TakeMessages(coin), ElementsAre(Heard{"Clink"})) << "one landing message";

  ASSERT_TRUE(StepUntil([&] { return !world.Exists(coin); }, 1000));
  EXPECT_EQ(gold(), 47);
  // The coin is gone and has brought 40 + 7 = 47. The extra steps would show a second payment or a
  // late coin.
  Step(30);
  EXPECT_EQ(gold(), 47);
  EXPECT_THAT(Coins(), IsEmpty());
}

TEST_F(GoldCoins, AnEnemyKilledInARunThatEndsLeavesNoCoinToTheNext) {
  Control(SpawnCharacter({-5, 0, 0}));
  // The dead time of 1 s keeps the enemy in the world, so its coin is still to come when the run
  // ends.
  const ecs::Entity enemy = Enemy({3, 0, 0}, 7, 1);
  Step(3);
  Kill(enemy);
  Step(3);

  // A restart takes the level's entities and the hero away, and spawns the next run's hero.
  world.Destroy(enemy);
  world.Destroy(world.SingletonEntity<ThirdPersonPlayer>());
  Control(SpawnCharacter({-5, 0, 0}));
  // Without the change of run, the vanished enemy would release its coin by now. Its 7 gold stay
  // taken back, so the level remains at 40.
  Step(100);
  EXPECT_THAT(Coins(), IsEmpty());
  EXPECT_EQ(gold(), 40);
}

TEST_F(GoldCoins, TheThirdCoinToJoinOpensABunchAndALoneCoinFliesAfterItsOwnWait) {
  std::vector<ecs::Entity> enemies;
  for (int i = 0; i < 2; ++i) enemies.push_back(Enemy({2.f * i, 0, 0}, 1));
  Step(3);
  for (const ecs::Entity enemy : enemies) Kill(enemy);
  Step(3);
  ASSERT_EQ(Coins().size(), 2u);
  // Longer than the 0.2 s after which a coin joins the manager, and shorter than the 2 s after
  // which it could leave alone.
  StepSeconds(0.5f);
  for (const ecs::Entity coin : Coins()) {
    EXPECT_TRUE(style(coin).canFlyToFullCount && style(coin).hasAddManager);
    EXPECT_FALSE(style(coin).trueCanFly || style(coin).manageAllowFly) << "two coins are no bunch";
    EXPECT_GE(style(coin).waitTimeToSelfFly, 2.f);
    EXPECT_LT(style(coin).waitTimeToSelfFly, 3.f);
  }
  EXPECT_EQ(manager().currentCount, 2);

  const ecs::Entity third = Enemy({6, 0, 0}, 1);
  Step(3);
  Kill(third);
  // The third coin reaches fullCountToFly. The manager opens the bunch and sets its count back to
  // 0, so the next bunch starts from nothing.
  ASSERT_TRUE(StepUntil([&] { return manager().canFly; }, 100));
  EXPECT_EQ(manager().currentCount, 0);
  // The coins learn of the opened bunch in the step after it.
  Step();
  for (const ecs::Entity coin : Coins()) EXPECT_TRUE(style(coin).manageAllowFly || style(coin).trueCanFly);
  ASSERT_TRUE(StepUntil([&] { return Coins().empty(); }, 1000));
  EXPECT_EQ(gold(), 43);

  // One coin alone never fills a bunch, and goes when its own wait is over.
  const ecs::Entity lone = Enemy({8, 0, 0}, 5);
  Step(3);
  Kill(lone);
  ASSERT_TRUE(StepUntil([&] { return !Coins().empty(); }, 20));
  const ecs::Entity coin = Coins()[0];
  // Just under the shortest possible wait of 2 s, so the coin may not leave yet, whatever wait was
  // picked.
  StepSeconds(1.9f);
  EXPECT_FALSE(style(coin).canFlyToSelfTime);
  ASSERT_TRUE(StepUntil([&] { return style(coin).trueCanFly; }, 200));
  EXPECT_GE(style(coin).currentTime, style(coin).waitTimeToSelfFly);
  ASSERT_TRUE(StepUntil([&] { return !world.Exists(coin); }, 1000));
  EXPECT_EQ(gold(), 48);
}

// A victory stops the clock with coins still on their way, and the HUD asks for their gold.
TEST_F(GoldCoins, TheGoldOnItsWayIsCountedAtOnceWhenTheHudAsksAndNotAgainWhenItArrives) {
  auto& hud = *test::Spawn("{name: Hud, MiniGoldMoveInstance: {targetPosition: Counter}, children: [{name: Counter}]}")
                   .Get<MiniGoldMoveInstance>();
  // Gold can be on its way in two forms: in a coin that already exists, and in an enemy that lies
  // dead and has yet to release one. The second enemy's dead time of 1 s provides the latter.
  const ecs::Entity flying = Enemy({3, 0, 0}, 7);
  const ecs::Entity lingering = Enemy({5, 0, 0}, 5, 1);
  Step(3);
  Kill(flying);
  Kill(lingering);
  ASSERT_TRUE(StepUntil([&] { return !Coins().empty(); }, 20));
  ASSERT_EQ(Coins().size(), 1u) << "the lingering enemy's coin is still to be made";
  ASSERT_EQ(gold(), 40);

  hud.CollectFlyingGold();
  Step();
  // 40 + 7 from the coin + 5 from the enemy still lying dead = 52.
  EXPECT_EQ(gold(), 52);
  ASSERT_TRUE(StepUntil([&] { return !world.Exists(lingering) && Coins().empty(); }, 1000));
  EXPECT_EQ(gold(), 52) << "the coins that arrive later bring nothing";

  hud.CollectFlyingGold();
  Step();
  EXPECT_EQ(gold(), 52) << "nothing is on its way";
}

TEST_F(GoldCoins, ATemplateThatIsNoCoinKeepsItsPoseAndBringsNoGold) {
  const ecs::Entity enemy = Enemy({4, 0, 0}, 3, 0, ", createOtherPrefab: true");
  Step(3);
  Kill(enemy);
  ASSERT_TRUE(StepUntil([&] { return Coins().size() == 2; }, 20));
  // Of the two, only the glint has DelayDestroy.
  const ecs::Entity glint = ecs::Query<MiniGoldMoveStyleComponent, DelayDestroy>().First();
  ASSERT_TRUE(glint);
  const auto& data = get<MiniGoldMoveStyleDataComponent>(glint);
  EXPECT_EQ(data.enemyGoldCount, 0);
  EXPECT_FALSE(data.canUseGravity);
  const glm::vec3 start = position(glint);
  // The enemy's place (4, 0, 0) plus the offset (0, 1, 0).
  EXPECT_NEAR(start.x, 4, 0.01f);
  EXPECT_NEAR(start.y, 1, 0.01f);
  // It faces from the camera, at the origin, to the target.
  const glm::vec3 facing = get<ecs::LocalTransform>(glint).forward();
  EXPECT_NEAR(glm::dot(facing, glm::normalize(glm::vec3(0, 6, 20))), 1, 1e-4f);
  Step(20);
  EXPECT_EQ(position(glint), start);
}

// The gold is taken back only if some coin can return it. With a glint alone it stays with the
// level; with two gold coins just one carries it, so 6 comes back and not 12; and the carrying
// coin may also come from the second group.
TEST_F(GoldCoins, AKillsGoldComesBackOnceWithItsFirstFlyingCoinAndStaysWithoutOne) {
  constexpr char kGold[] = "{entityPrefabReference: coins/gold, targetPresent: 1, needApply: true}";
  constexpr char kGlint[] = "{entityPrefabReference: coins/glint, targetPresent: 1}";
  const struct {
    std::string templates;
    bool createOther;
  } cases[] = {
      {fmt::format("[{}]", kGlint), false},
      {fmt::format("[{}, {}]", kGold, kGold), true},
      {fmt::format("[{}, {}]", kGlint, kGold), true},
  };
  // Leaves the glints out, since they stay and would keep the wait below from ending.
  const ecs::Query<MiniGoldMoveStyleComponent, ecs::None<DelayDestroy>> flying;
  for (const auto& c : cases) {
    const int before = gold();
    const ecs::Entity enemy =
        SpawnEnemy({2, 0, 0}, fmt::format(R"(EffectTargetAuthoring: 5, EffectTargetLevel: {{gold: 6}},
        MiniGoldMoveEnemyComponent: {{alwPresent: 1, otherAlwPresent: 1, goldPrefabCount: 1, createOtherPrefab: {}}},
        MiniGoldMoveEnemyPrefabRences: {})",
                                          c.createOther, c.templates));
    Step(3);
    Kill(enemy);
    // Gives the coins time to appear. Without these steps the query could still be empty and the
    // wait would end before a coin has flown.
    Step(5);
    ASSERT_TRUE(StepUntil([&] { return flying.IsEmpty(); }, 1000)) << c.templates;
    EXPECT_EQ(gold(), before + 6) << c.templates;
  }
}

// createOtherPrefab asks for a second template, but the list has a single group. The request is
// passed over and the one coin brings back 40 + 4 = 44.
TEST_F(GoldCoins, AnEnemyAskingForASecondTemplateWithoutASecondGroupGetsOnlyItsCoin) {
  const ecs::Entity enemy = SpawnEnemy({2, 0, 0}, R"(EffectTargetAuthoring: 5, EffectTargetLevel: {gold: 4},
      MiniGoldMoveEnemyComponent: {alwPresent: 1, goldPrefabCount: 1, createOtherPrefab: true},
      MiniGoldMoveEnemyPrefabRences: [{entityPrefabReference: coins/gold, targetPresent: 1, needApply: true}])");
  Step(3);
  Kill(enemy);
  ASSERT_TRUE(StepUntil([&] { return !Coins().empty(); }, 20));
  EXPECT_EQ(Coins().size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return Coins().empty(); }, 1000));
  EXPECT_EQ(gold(), 44);
}

// With no template there is no coin to return the gold, so the kill pays at once: 40 + 9 = 49.
TEST_F(GoldCoins, AnEnemyWithoutCoinTemplatesKeepsItsGold) {
  const ecs::Entity enemy = SpawnEnemy({2, 0, 0}, R"(EffectTargetAuthoring: 5, EffectTargetLevel: {gold: 9},
      MiniGoldMoveEnemyComponent: {alwPresent: 1, goldPrefabCount: 1})");
  Step(3);
  Kill(enemy);
  Step(5);
  EXPECT_EQ(gold(), 49);
  EXPECT_THAT(Coins(), IsEmpty());
}

TEST_F(GoldCoins, ABunchTakesOffForItsWholeTimeHoweverTheCoinsAreStored) {
  // Coins of two kinds lie in two chunks.
  for (const char* kind : {"", "DelayDestroy: 100, "}) {
    // The extra DelayDestroy gives the second three another set of components, and so a different
    // storage.
    for (int i = 0; i < 3; ++i) Spawn(fmt::format("position: [{}, 0, 0], {}{}", i, kind, kCoin));
  }
  manager().canFly = true;
  // The bunch is open for canFlyTime, 0.5 s: still at 0.4 s, no longer at 0.6 s. If the time ran
  // once for each of the two chunks, it would be over after 0.25 s.
  StepSeconds(0.4f);
  EXPECT_TRUE(manager().canFly);
  StepSeconds(0.2f);
  EXPECT_FALSE(manager().canFly);
}

}  // namespace
}  // namespace Kestrova
