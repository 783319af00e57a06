/*
 * Drives effects from contact to consequence: damage, launches, drops, messages, gold and
 * statistics. Most tests place a trigger sphere over one settled enemy, step the arena, and then
 * read the enemy's hit points and whether the effect still exists. An effect whose count is used
 * up is destroyed, so its existence tells whether a hit was counted. Owners are linked by adding
 * EffectDamageParent after the spawn and before the next step. The last two tests build their own
 * arena to vary the frame rate and the number of workers.
 */
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/EffectDefinition.h"
#include "combat/components/SimulationEvent.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Query.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/LevelStatus.h"
#include "presentation/components/Message.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kDamage = static_cast<int>(EffectAttributeID::Damage);

/// A still sphere that touches the enemies around it.
ecs::Entity SpawnEffect(test::Arena& arena, const std::string& effects, const std::string& more = "name: Effect") {
  return arena.Spawn(
      "position: [0, 1, 0], BodyAuthoring: {sphere: 3, response: Trigger, belongsTo: PlayerBullet, collidesWith: "
      "Enemy}, "
      "EffectAuthoring: {effects: " +
      effects + "}, " + more);
}

struct Hits : testing::Test, test::Arena {
  // The enemy below is spawned by its member initializer, which runs before this body, so these
  // steps let it settle on the floor.
  Hits() { Step(5); }

  ecs::Entity Effect(const std::string& effects, const std::string& more = "name: Effect") {
    return SpawnEffect(*this, effects, more);
  }
  physics::CharacterBody& body() { return world.Get<physics::CharacterBody>(enemy); }

  const ecs::Entity enemy = SpawnEnemy({1, 0, 0}, "EffectTargetAuthoring: 1000, EffectTargetLevel: {gold: 7}");
};

// A count of 1 limits the steps in which the bullet hits, not the targets within one step. Both
// enemies lose 10 * 1.1 = 11, the scale coming from the hero two links up. The weapon's link names
// slot 1, which receives 2 hits and 22 damage.
TEST_F(Hits, AOneHitBulletHitsEveryContactOfItsStepAndCountsThemForItsRootOwner) {
  const ecs::Entity other = SpawnEnemy({-1, 0, 0}, "EffectTargetAuthoring: 1000");
  const ecs::Entity hero = world.Create(ecs::Buffer<EffectDamageStatistic>(2), EffectDamage{.scale = 1.1f});
  const ecs::Entity weapon = world.Create(EffectDamageParent{1, hero});
  const ecs::Entity bullet = Effect("[{count: 1, damages: [{value: 10}]}]");
  world.Add(bullet, EffectDamageParent{0, weapon});
  Step(2);
  EXPECT_EQ(hp(enemy), 989);
  EXPECT_EQ(hp(other), 989);
  EXPECT_FALSE(world.Exists(bullet));
  EXPECT_THAT(world.Get<EffectDamageStatistic>(hero)[1], FieldsAre(2, 22));
}

// The first entry wants a Player and the second a dealer with the ice tag, so the third is dealt:
// 1000 - 4 = 996. The last would fit too but is never reached.
TEST_F(Hits, TheFirstDamageThatFitsTheContactAndTheDealerIsDealt) {
  const ecs::Entity bullet = Effect(R"([{count: 1, damages: [
      {value: 1, layerMask: Player}, {value: 2, bulletLayerMask: {tags: [ice]}},
      {value: 4, layerMask: Enemy, entityLayerMask: Wall, bulletLayerMask: {tags: [fire]}}, {value: 8}]}])",
                                    "EffectDamage: {bulletLayerMask: {tags: [fire]}}");
  Step(5);
  EXPECT_EQ(hp(enemy), 996);
  EXPECT_TRUE(world.Exists(bullet)) << "only walls use up its hit";
}

TEST_F(Hits, ATargetIsHitAgainOnlyAfterItHasLeft) {
  const ecs::Entity blade = Effect("[{damages: [{value: 1}]}]");
  // The blade hits on arrival, not while it stays, and again on its return from x = 20, which
  // makes two hits.
  for (const float x : {0, 0, 20, 0}) {
    position(blade).x = x;
    Step(3);
  }
  EXPECT_EQ(hp(enemy), 998);
}

TEST_F(Hits, ATimedAreaSkipsItsSecondTickOnAStandingTargetAndDropsAtEachLaterOne) {
  AddTemplate("spark", "DelayDestroy: 100");
  const ecs::Entity area = Effect("[{time: 1, count: 3, damages: [{value: 1}], drops: [spark]}]");
  std::vector<int> hps;
  // The samples fall at 0.1, 1.1, 2.1 and 2.9 s. The hit on arrival shows in the first, the tick
  // at one second passes over the standing enemy, and the next one hits again.
  for (const float seconds : {0.1f, 1.f, 1.f, 0.8f}) {
    StepSeconds(seconds);
    hps.push_back(hp(enemy));
  }
  EXPECT_THAT(hps, ElementsAre(999, 999, 998, 998));
  EXPECT_TRUE(world.Exists(area));
  StepSeconds(0.3f);
  EXPECT_FALSE(world.Exists(area));
  // The sparks live for 100 s, so all that were dropped are still there to be counted.
  EXPECT_EQ(ecs::Query<DelayDestroy>().Count(), 3);
}

TEST_F(Hits, AContactThatIsGoneIsNotHit) {
  const ecs::Entity biter = SpawnEnemy({5, 0, 0}, R"(EffectTargetAuthoring: 10,
      EffectAuthoring: {effects: [{time: 0.1, damages: [{layerMask: Player, value: 1, messages: [{messageName: Bite}]}]}]})");
  // The contact is planted by hand and its entity destroyed before a step can read it, so the
  // effect meets an entry that points to nothing.
  world.Get<SimulationEvent>(biter).push_back({enemy});
  world.Destroy(enemy);
  StepSeconds(0.5f);
  EXPECT_THAT(TakeMessages(biter), ElementsAre());
}

TEST_F(Hits, TheNextPhaseWaitsFromTheStartOfThePreviousOne) {
  const ecs::Entity mine =
      Effect("[{count: 1, damages: [{value: 1}]}, {count: 1, startTime: 1, damages: [{value: 10}]}]");
  position(mine).x = 20;
  // The first phase finds no target for 0.6 s and hits only then. The second still lands between
  // 0.9 and 1.1 s, since its wait of 1 s counts from the start of the first phase; counted from
  // the hit it would come at about 1.6 s.
  StepSeconds(0.6f);
  position(mine).x = 0;
  StepSeconds(0.3f);
  EXPECT_EQ(hp(enemy), 999);
  StepSeconds(0.2f);
  EXPECT_EQ(hp(enemy), 989);
}

// At 200 units per second the bullet covers 4 units in a fixed step of 0.02 s, far more than the
// wall's 0.02, so only the sweep can find the wall.
TEST_F(Hits, AFastBulletEndsOnAThinWallAtThePoseOfTheHit) {
  Spawn("position: [20, 1, 9], BodyAuthoring: {box: [4, 2, 0.02], belongsTo: Wall}");
  const ecs::Entity bullet = Spawn(R"(position: [20, 1, 0], SimulationEventAuthoring: {sweep: true},
      BodyAuthoring: {kind: Kinematic, sphere: 0.1, response: None, collidesWith: Wall, velocity: {linear: [0, 0, 200]}},
      EffectAuthoring: {effects: [{count: 1, damages: [{value: 1}]}]})");
  // The effect is switched off when its count is spent, while the entity remains for its pose to
  // be read.
  ASSERT_TRUE(StepUntil([&] { return !world.IsOn<EffectStatus>(bullet); }, 5));
  const engine::Pose pose = world.Get<ecs::LocalToWorld>(bullet).pose();
  EXPECT_NEAR(pose.position.z, 9, 0.02f);
  // The bullet's up axis ends up pointing back along -z, out of the face that it struck.
  EXPECT_NEAR((pose.rotation * engine::kUp).z, -1, 0.01f);
}

TEST_F(Hits, EachLaunchCostsItsOwnDropDamageOnLanding) {
  world.Get<physics::CharacterProperties>(enemy).mass = 2;
  for (const int expected : {970, 940}) {
    // The previous launch pushed the enemy along x, so it is put back to receive the same push
    // again.
    position(enemy).x = 1;
    Effect("[{count: 1, damages: [{valueToDrop: 30, spring: 12, explosion: 2}]}]");
    Step();
    // Both impulses are divided by the mass of 2: spring 12 gives 6 upwards and explosion 2 gives
    // 1 away from the sphere's centre.
    EXPECT_LT(glm::distance(body().relativeVelocity, {1, 6, 0}), 0.01f);
    Step(10);
    // The enemy is still in the air and has not yet paid for this launch. The 30 is taken once it
    // lands.
    EXPECT_EQ(hp(enemy), expected + 30);
    ASSERT_TRUE(StepUntil([&] { return body().isGrounded; }));
    StepSeconds(1);
    EXPECT_EQ(hp(enemy), expected);
  }
}

// The hit itself launches nobody, so the 30 stays owed until the enemy's own jump ends in a
// landing.
TEST_F(Hits, DropDamageWaitsWhileTheTargetStands) {
  Effect("[{count: 1, damages: [{valueToDrop: 30}]}]");
  Step(10);
  EXPECT_EQ(hp(enemy), 1000);
  body().Jump(4);
  StepSeconds(1);
  EXPECT_EQ(hp(enemy), 970);
}

// The gust has no damage value, so it passes over the jumping enemy without spending its count. It
// hits, and is used up, after the landing.
TEST_F(Hits, AHarmlessHitMissesACharacterInTheAir) {
  body().Jump(4);
  const ecs::Entity gust = Effect("[{count: 1, damages: [{spring: 5}]}]");
  Step(10);
  EXPECT_TRUE(world.IsOn<EffectStatus>(gust));
  StepSeconds(0.4f);
  EXPECT_FALSE(world.Exists(gust));
}

TEST_F(Hits, OnlyAHitThatHarmsMultipliesGoldAndExtendsALifetime) {
  // Gold of 7 times 1.5 is 10.5, so either neighbouring whole number is accepted. The lifetime
  // grows from 1 to 3 for the harmful hit, less the frame that the step itself counts down.
  const struct {
    int value, leastGold, mostGold;
    float lifetime;
  } cases[] = {{1, 10, 11, 3}, {0, 7, 7, 1}};
  world.Add(enemy, DelayDestroy{});
  for (const auto& c : cases) {
    world.Get<EffectTargetLevel>(enemy).gold = 7;
    world.Get<DelayDestroy>(enemy).time = 1;
    Effect(fmt::format("[{{count: 1, damages: [{{value: {}, goldMultiplier: 1.5, delayDestroyTime: 2}}]}}]", c.value));
    Step();
    EXPECT_THAT(world.Get<EffectTargetLevel>(enemy).gold,
                testing::AllOf(testing::Ge(c.leastGold), testing::Le(c.mostGold)))
        << c.value;
    EXPECT_FLOAT_EQ(world.Get<DelayDestroy>(enemy).time, c.lifetime - kFrame) << c.value;
  }
}

TEST_F(Hits, PostsToItsOwnerAndSpawnsNumbersOnlyForDamage) {
  Preload("number", "DelayDestroy: 100");
  const ecs::Entity hero = world.Create(ecs::Buffer<Message>());
  // Cheer reaches the owner for both values, but only the 12 spawns a number, so exactly one is
  // found afterwards.
  for (const int value : {0, 12}) {
    const ecs::Entity bullet =
        Effect(fmt::format("[{{count: 1, damages: [{{value: {}, messages: [{{messageName: Cheer}}, {{messageName: "
                           "Show, prefab: number}}]}}]}}]",
                           value));
    world.Add(bullet, EffectDamageParent{0, hero});
    Step(2);
    EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"Cheer"}));
  }
  const auto numbers = ecs::Query<DelayDestroy>().Entities();
  ASSERT_EQ(numbers.size(), 1);
  EXPECT_THAT(TakeMessages(numbers[0]), ElementsAre(Heard{"Show", {{kDamage, -12}}}));
  EXPECT_NEAR(position(numbers[0]).x, 1, 0.01f);
}

TEST_F(Hits, DropsWaitForTheirTemplateAndCarryTheDealersDamage) {
  AddTemplate("burn", "Walker: {}");
  const std::string effects = "[{count: 1, damages: [{drops: [{prefab: burn, space: Local, damageScale: 3}]}]}]";
  // This enemy is hit as well but expires while the drop waits for its template, so its own burn
  // has no parent to attach to.
  const ecs::Entity doomed = SpawnEnemy({-1, 0, 0}, "DelayDestroy: 0.03");
  Step();
  const ecs::Entity bullet = Effect(effects, "EffectDamage: 2");
  Step(10);
  ASSERT_FALSE(world.Exists(doomed));

  const auto burns = ecs::Query<EffectDamageParent>().Entities();
  ASSERT_EQ(burns.size(), 1) << "the one whose parent is gone is not spawned";
  EXPECT_EQ(world.Get<ecs::Parent>(burns[0]).entity, enemy);
  // The bullet's scale of 2 times the drop's damageScale of 3.
  EXPECT_EQ(world.Get<EffectDamage>(burns[0]).scale, 6);
  EXPECT_EQ(world.Get<EffectDamageParent>(burns[0]).entity, bullet);
}

// Fifty ticks of 0.13 s take 6.5 s and fit into the 7 s at every rate. The standing enemy is
// passed over once, so it loses 49.
TEST(HitTiming, AnAreaTicksEquallyAtAnyFrameRate) {
  for (const float rate : {23, 30, 50, 59, 60, 144}) {
    test::Arena arena;
    const ecs::Entity enemy = arena.SpawnEnemy({}, "EffectTargetAuthoring: 1000");
    SpawnEffect(arena, "[{time: 0.13, count: 50, damages: [{value: 1}]}]");
    arena.StepSeconds(7, 1 / rate);
    EXPECT_EQ(arena.hp(enemy), 1000 - 49) << rate;
  }
}

TEST(HitConcurrency, NoHitKillMessageOrDropIsLostBetweenWorkers) {
  constexpr int kCount = 300;
  // Declared before the arena, the pool is destroyed after it and outlives the world whose jobs it
  // runs.
  const engine::WorkerPool workers(4);
  test::Arena arena;
  ecs::World& world = arena.world;
  arena.Preload("coin", "PickableAuthoring: {speed: 1}, DelayDestroy: 100");
  world.Create(LevelStatus());
  const ecs::Entity hero = world.Create(ecs::Buffer<EffectDamageStatistic>(1), ecs::Buffer<Message>());
  const ecs::Entity boss = arena.SpawnEnemy({1, 0, 0}, "EffectTargetAuthoring: 1000");
  const ecs::Entity grunt = arena.Spawn(R"(position: [1, 3, 0], BodyAuthoring: {sphere: 0.1, belongsTo: Enemy},
      EffectTargetAuthoring: 5, SuctionTargetAuthoring: {}, EffectTargetLevel: {gold: 2}, EffectAuthoring: {loot: [coin]})");
  arena.Step(5);
  const ecs::Entity bullet = SpawnEffect(
      arena, "[{count: 1, damages: [{value: 1, valueToDrop: 1, spring: 3, messages: [{messageName: Hit}]}]}]",
      "SuctionAuthoring: {linearSpeed: 0.001}");
  world.Add(bullet, EffectDamageParent{0, hero});
  // Starts at 1 because the originals count too, making 300 grunts and 300 bullets.
  for (int i = 1; i < kCount; ++i) {
    world.Instantiate(grunt);
    world.Instantiate(bullet);
  }

  arena.StepSeconds(1);
  // Each bullet costs the boss 1 at once and 1 on landing, 600 in all.
  EXPECT_EQ(arena.hp(boss), 1000 - 2 * kCount);
  EXPECT_EQ(world.Singleton<LevelStatus>().count, kCount);
  EXPECT_EQ(world.Singleton<LevelStatus>().gold, 2 * kCount);
  // Each of the 300 bullets touches 300 grunts and the boss, so 300 * 301 = 90300 hits, with one
  // message for each. A smaller number would mean that parallel writes were lost.
  EXPECT_EQ(world.Get<EffectDamageStatistic>(hero)[0].count, kCount * (kCount + 1));
  EXPECT_EQ(world.Get<Message>(hero).size(), kCount * (kCount + 1));
  EXPECT_EQ(ecs::Query<DelayDestroy>().Count(), kCount);
}

}  // namespace
}  // namespace Kestrova
