/*
 * Plays short battles whose spawners are written as YAML, and checks how many enemies stand, where
 * they stand and how strong they are. A test begins a battle with its settings, steps it by frames
 * or by seconds, then reads the enemies, the spawner's status or the SpawnerSingleton. The
 * expected values rest on the settings in the text and on the slime and bat templates, so a change
 * to either moves them.
 */
#include "character/components/FollowTarget.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/PrefabLoader.h"
#include "level/components/LevelShared.h"
#include "level/components/SpawnerSingleton.h"
#include "presentation/components/Message.h"
#include "tests/level/flow/Battle.h"

namespace Kestrova {
namespace {

using test::Battle;
using testing::ElementsAre;
using testing::Field;

/// One spawner of slimes, which appear at the origin.
std::string Slimes(const std::string& settings) {
  return "areas: {here: {}}, spawners: {slimes: {prefabs: [slime], areas: [here], " + settings + "}}";
}

// A wave comes at once, or one enemy per interval: 0.5 s puts them at 0, 0.5 and 1 s, hence 3
// after 1.3 s. The next wave may come while no more than minCountToNextTime stand, so a limit of 4
// lets waves of 2 grow to 6. A maxCount of 10 ends at 11, one above the limit.
TEST(Spawners, SendWavesByTheirCountsAndTimes) {
  const struct {
    const char* settings;
    float seconds;
    int expected;
  } cases[] = {
      {"countPerTime: 6", 0.02f, 6},
      {"countPerTime: 6", 3, 6},
      {"countPerTime: 6, interval: 0.5", 1.3f, 3},
      {"countPerTime: 2, times: 3, minCountToNextTime: 99", 3, 6},
      {"countPerTime: 2, minCountToNextTime: 4", 3, 6},
      {"countPerTime: 2, minCountToNextTime: 99, cooldown: 1", 2.5f, 6},
      {"minCountToNextTime: 99, cooldown: 9, maxCountToNextTime: 4, interval: 0.1", 1, 4},
      {"minCountToNextTime: 99, cooldown: 9, maxCountToNextTime: 4", 1, 2},
      {"countPerTime: 50, maxCount: 10", 1, 11},
      {"countPerTime: 50, interval: 0.5, startTime: 2, endTime: 3", 5, 2},
      {"countPerTime: 0, maxCountToNextTime: 1", 1, 0},
  };
  for (const auto& c : cases) {
    Battle battle;
    battle.Begin(Slimes(c.settings));
    battle.StepSeconds(c.seconds);
    EXPECT_EQ(battle.enemies.Count(), c.expected) << c.settings << " after " << c.seconds << " s";
  }
}

TEST(Spawners, CountWhatEarlierStepsOfTheFrameOrdered) {
  Battle battle;
  battle.Begin(Slimes("countPerTime: 3"));
  battle.Step();
  battle.enemies.DestroyAll();
  // These frames last 0.1 s, long enough for several steps. The wave that replaces the destroyed
  // one must be ordered once; a step blind to the orders before it would add another and give more
  // than 3.
  battle.Step(3, 0.1f);
  EXPECT_EQ(battle.enemies.Count(), 3);
}

TEST(Spawners, DrawTemplatesByChanceAndMayDrawNone) {
  Battle battle;
  battle.Begin(R"(areas: {here: {}}, spawners: {mixed: {areas: [here], countPerTime: 9999, interval: 0.001,
      prefabs: [{prefab: slime, chance: 0.5}, {prefab: bat, chance: 0.2}]}})");
  battle.Step(400);
  // One draw a step makes 400: about 200 slimes, 80 bats and 120 draws that give nothing, since
  // the chances add up to 0.7. The tolerances are about three standard deviations, which are 10
  // and 8.
  const auto& counted = battle.world.Singleton<const SpawnerSingleton>().entities;
  EXPECT_NEAR(counted.Find({battle.spawner, 0, 0}).size(), 200, 30);
  EXPECT_NEAR(counted.Find({battle.spawner, 0, 1}).size(), 80, 25);
}

TEST(Spawners, RunWhileAllTheirGroupsAreActive) {
  const struct {
    int lobby, include, exclude;
    bool runs;
  } cases[] = {{0, 0, 0, false}, {2, 0, 0, true}, {0, 2, 0, true}, {2, 2, 1, false}};
  // The slimes need Wave1 and Wave2, bits 1 and 2. The battle gives Wave1, and either the lobby or
  // the include mask can add Wave2. In the last case the exclude mask of 1 takes Wave1 away again.
  for (const auto& c : cases) {
    Battle battle;
    battle.Begin("layerMask: Wave1, " + Slimes("layerMask: [Wave1, Wave2]"));
    engine::Global<SpawnerShared>().layerMask = c.lobby;
    battle.world.Set(battle.spawner, SpawnerLayerMaskInclude{c.include});
    battle.world.Set(battle.spawner, SpawnerLayerMaskExclude{c.exclude});
    battle.Step(2);
    EXPECT_EQ(!battle.enemies.IsEmpty(), c.runs) << c.lobby << c.include << c.exclude;
  }
}

TEST(Spawners, ATouchedTriggerStandsInForTheBaseGroups) {
  Battle battle;
  battle.Spawn(R"(position: [9, 0, 0], SpawnerTriggerAuthoring: Ambush,
      BodyAuthoring: {sphere: 2, response: Trigger, belongsTo: Trigger, collidesWith: Player})");
  battle.Begin(R"(layerMask: Wave1, areas: {here: {}}, spawners: {
      usual: {layerMask: Wave1, prefabs: [slime], areas: [here]},
      ambush: {layerMask: Ambush, prefabs: [bat], areas: [here]}})");
  // The hero enters the trigger at x = 9 and leaves it. What the former groups left is destroyed
  // after two steps, so the enemy counted later comes from the present group: 5 hp is the slime, 7
  // the bat. Two enemies would mean that Ambush was added to Wave1 instead of replacing it.
  for (const auto& [x, hp] : {std::pair(0, 5), {9, 7}, {0, 5}}) {
    battle.position(battle.hero()).x = x;
    battle.Step(2);
    battle.enemies.DestroyAll();
    battle.Step(3);
    ASSERT_EQ(battle.enemies.Count(), 1);
    EXPECT_EQ(battle.hp(battle.enemies.First()), hp);
  }
}

TEST(Spawners, PlaceEnemiesInAUsableAreaAndOnAFreeSpot) {
  Battle battle("position: [10, 3, 20]");
  // Boss is not active, which rules out the closed area. The near area is a single point 4 along x
  // from the hero; its turn of 90 degrees changes where the bat faces, not the offset.
  battle.Begin(R"(
      areas: {closed: {}, near: {space: Local, from: [0, 90, 0], to: [0, 90, 0], aabb: {min: [4, 0, 0], max: [4, 0, 0]}}},
      spawners: {
        untested: {prefabs: [bat], areas: [{area: closed, layerMask: Boss}, near]},
        blocked: {prefabs: [bat], areas: [near], tryTimesPerArea: 1, times: 1},
        retried: {prefabs: [bat], areas: [near], tryTimesPerArea: 2}})");
  battle.Step(5);

  // The floor blocks a first try, which ignores the hero's height.
  const auto enemies = battle.enemies.Entities();
  ASSERT_EQ(enemies.size(), 2);
  EXPECT_EQ(battle.position(enemies[0]), glm::vec3(14, 0, 20));
  EXPECT_EQ(battle.position(enemies[1]), glm::vec3(14, 3, 20));
  EXPECT_NEAR(battle.world.Get<ecs::LocalTransform>(enemies[0]).forward().x, 1, 1e-5);
  EXPECT_EQ(battle.world.Get<SpawnerStatus>(battle.spawner)[1].count, 1) << "the failure uses up its place";
}

TEST(Spawners, StrengthGrowsInStepsUpToItsCapsTimesTheLobbysScale) {
  Battle battle;
  // The template is changed before the battle spawns from it, so that the enemy carries the speed
  // component and the message rows.
  const ecs::Entity slime = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef("slime"));
  battle.world.Add<FollowTargetSpeed>(slime);
  battle.world.Set(slime, ecs::Buffer<MessageParameter>{{1, 5, 2}, {1, 5, 3}, {1, 5, 0}});
  engine::Global<SpawnerShared>().attribute = {.damageScale = 2, .hp = 0.5f, .exp = 3};
  battle.Begin(Slimes("attribute: tough, startTime: 2.5") + R"(, attributes: {tough: {interval: 1, hp: 5, hpBuff: 4,
      exp: 2, gold: 1, goldBuff: 9, goldMax: 4, damageScale: 1, damageScaleBuff: 0.25, speedScale: 1.5}})");
  ASSERT_TRUE(battle.StepUntil([&] { return !battle.enemies.IsEmpty(); }));

  // Two whole intervals have passed by 2.5 s. Hp starts at 5 * 0.5 = 2.5, rounded to 2, and gains
  // 4 * 0.5 = 2 per step. Exp is 2 * 3 = 6; gold would be 1 + 2 * 9 = 19 and is cut to 4; damage
  // is (1 + 2 * 0.25) * 2 = 3. The message row that ends in 0 keeps its 5.
  const ecs::Entity enemy = battle.enemies.First();
  EXPECT_EQ(battle.hp(enemy), 2 + 2 * 2) << "2.5 goes to the even neighbour";
  const auto shows = [](int value) { return Field(&MessageParameter::value, value); };
  EXPECT_THAT(battle.world.Get<MessageParameter>(enemy), ElementsAre(shows(6), shows(6), shows(5)));
  EXPECT_THAT(battle.world.Get<EffectTargetLevel>(enemy), testing::FieldsAre(0, 6, 4));
  EXPECT_EQ(battle.world.Get<EffectDamage>(enemy).scale, 3);
  EXPECT_EQ(battle.world.Get<FollowTargetSpeed>(enemy).scale, 1.5f);
}

TEST(SpawnerRecount, KeepsDisabledEnemiesAndRebuildsOnlyAfterAChange) {
  Battle battle;
  battle.Begin(Slimes("countPerTime: 3, times: 1"));
  battle.Step();
  // This is a reference, so the checks below see the singleton as later steps leave it, while
  // version is a copy to compare with.
  const auto& singleton = battle.world.Singleton<const SpawnerSingleton>();
  const std::uint32_t version = singleton.version;
  battle.Step(5);
  EXPECT_EQ(singleton.version, version);

  battle.world.SetEnabled(battle.enemies.First(), false);
  battle.world.Destroy(battle.enemies.First());
  battle.Step();
  EXPECT_NE(singleton.version, version);
  EXPECT_EQ(singleton.instanceCount, 2);
  EXPECT_EQ(singleton.entities.Find({battle.spawner, 0, 0}).size(), 2);
}

}  // namespace
}  // namespace Kestrova
