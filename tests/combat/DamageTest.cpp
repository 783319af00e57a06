/*
 * Follows damage and healing from the moment they are queued on a target to lost hit points,
 * reactions, death or revival. The fixture spawns a target, queues damage with Hurt and steps the
 * arena, since nothing is applied until a frame runs. Results are read from the target's
 * components and messages, and from a LevelStatus entity that collects what kills pay. Several
 * tests step for a set time, because immunity, dying and recovery are timed.
 */
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/LevelStatus.h"
#include "presentation/components/Instance.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;

constexpr int kHP = static_cast<int>(EffectAttributeID::HP);
constexpr int kDamage = static_cast<int>(EffectAttributeID::Damage);

struct Damage : testing::Test, test::Arena {
  /// Standing on the floor, apart from those before it.
  ecs::Entity Target(const std::string& settings, const std::string& more = "name: Target") {
    // Advancing x by 2 keeps targets of the same test from overlapping. The added settings follow
    // a comma, so they may not be empty, hence the harmless default name.
    const ecs::Entity target = SpawnEnemy({nextX += 2, 0, 0}, "EffectTargetAuthoring: " + settings + ", " + more);
    Step(3);
    return target;
  }
  int HpAfter(ecs::Entity target, const EffectTargetDamage& damage) {
    Hurt(target, damage);
    Step();
    return hp(target);
  }
  void Heal(ecs::Entity target, int value) {
    world.Get<EffectTargetHP>(target).Add(value, 8);
    // Adding the amount does not switch the component on, so this has to be done as well. The 8
    // above is the layer that reactions to healing can listen for.
    world.Switch<EffectTargetHP>(target, true);
  }
  const LevelStatus& level() { return world.Get<LevelStatus>(levelEntity); }

  const ecs::Entity levelEntity = world.Create(LevelStatus());
  float nextX = 0;
};

// Healing is weighed against the plain value alone. In the first row 10 beats 3 and is dealt in
// full, giving 40. In the second, 10 beats 3, so the target gains 7 and the 9 immunizable points
// are dropped. A scale of 1.1 turns 4 + 6 into 11, and a scaled 0.1 still costs one point.
TEST_F(Damage, WeighsDamageAgainstHealingImmunityAndScale) {
  const struct {
    int value, valueImmunized, healing;
    float immunizedTime, scale;
    int hp;
  } cases[] = {{10, 0, 3, 0, 1, 40},   {3, 9, 10, 0, 1, 57},   {4, 6, 0, 0.5f, 1, 46},
               {0, 6, 0, 0.5f, 1, 50}, {4, 6, 0, 0, 1.1f, 39}, {1, 0, 0, 0, 0.1f, 49}};
  for (const auto& c : cases) {
    const ecs::Entity target = Target("50");
    world.Add(target, EffectTargetDamageScale{c.scale});
    world.Get<EffectTarget>(target).immunizedTime = c.immunizedTime;
    Heal(target, c.healing);
    EXPECT_EQ(HpAfter(target, {1, c.value, c.valueImmunized}), c.hp) << &c - cases;
  }
}

// With no hit points to lose, the target is switched off in the step of the hit, sends no reaction
// and is gone a step later.
TEST_F(Damage, ATargetWithoutHitPointsLosesNoMoreButStillDies) {
  const ecs::Entity target = Target("{hp: 50, reactions: [{layerMask: 1, messageName: Ouch}]}");
  world.Get<EffectTarget>(target).hp = 0;
  EXPECT_EQ(HpAfter(target, {1, 10, 0}), 0);
  EXPECT_FALSE(world.IsOn<EffectTarget>(target));
  EXPECT_THAT(TakeMessages(target), testing::IsEmpty()) << "nothing was lost to react to";
  Step();
  EXPECT_FALSE(world.Exists(target));
}

TEST_F(Damage, InvincibilityRunsFromItsGrantDiscardsDamageAndKeepsHealing) {
  const ecs::Entity target = Target("50");
  EffectTarget::MakeInvincible(world, target, 0.5f);
  // No hit arrives during the grant, so this shows that the time runs by itself.
  StepSeconds(0.6f);
  EXPECT_EQ(HpAfter(target, {.value = 10}), 40);

  EffectTarget::MakeInvincible(world, target, 0.5f);
  Heal(target, 5);
  // The healing waits while the target is invincible. Later it brings 40 to 45, and the 10 damage
  // never arrives.
  EXPECT_EQ(HpAfter(target, {.value = 10}), 40);
  StepSeconds(0.6f);
  EXPECT_EQ(hp(target), 45);
}

TEST_F(Damage, ImmunityRunsOutEvenAfterAHitThatGotThrough) {
  const ecs::Entity target = Target("{hp: 50, immunizedTime: 0.5}");
  // The authored immunity is already running: the 10 is blocked and only the plain 1 gets through.
  // That hit must not stop the immunity from running out.
  EXPECT_EQ(HpAfter(target, {.value = 1, .valueImmunized = 10}), 49);
  StepSeconds(0.6f);
  EXPECT_EQ(HpAfter(target, {.valueImmunized = 10}), 39);
}

// Every hit offers 30. With two times, a limit of 40 and a time of 9, the first hit takes 30, the
// second the remaining 10, and the third meets immunity. A limit of 10 without a time caps every
// hit. The stage that gives no times leaves these hits whole.
TEST_F(Damage, ImmunityStagesCapHitsAndGrantImmuneTime) {
  const struct {
    const char* stages;
    std::vector<int> taken;
  } cases[] = {{"[{times: 2, time: 9}]", {30, 30, 0, 0}},
               {"[{times: 1, damage: 10}]", {10, 10, 10}},
               {"[{times: 2, damage: 40, time: 9}]", {30, 10, 0}},
               {"[{count: 2, times: 1, damage: 5}, {count: 2, times: 1, damage: 7}]", {5, 5, 7, 30, 30}},
               {"[{damage: 40, time: 9}]", {30, 30, 30}}};
  for (const auto& c : cases) {
    const ecs::Entity boss = Target(fmt::format("{{hp: 1000, immunities: {}}}", c.stages));
    std::vector<int> taken;
    while (taken.size() < c.taken.size()) {
      const int before = hp(boss);
      taken.push_back(before - HpAfter(boss, {.valueImmunized = 30}));
    }
    EXPECT_EQ(taken, c.taken) << c.stages;
  }
}

// A reaction without a layer answers both damage and healing and carries only the hit points. One
// with a layer answers only a matching hit and also carries the damage, which is 0 for healing.
// Dying stays silent because the target lives.
TEST_F(Damage, ReactionsAnswerTheirLayersAndStun) {
  const ecs::Entity target = Target(R"({hp: 50, reactions: [
      {messageName: Bar}, {layerMask: 1, messageName: Flinch, delayTime: 0.3}, {layerMask: 2, messageName: Burn},
      {layerMask: 8, messageName: Glow}, {messageName: Dying, deadTime: 1}]})");
  HpAfter(target, {.value = 10});
  EXPECT_THAT(TakeMessages(target),
              ElementsAre(Heard{"Bar", {{kHP, 40}}}, Heard{"Flinch", {{kHP, 40}, {kDamage, -10}}}));
  // No time has passed since the step that set the delay, so the full 0.3 is left.
  EXPECT_EQ(DelayTime::IsDelay(world.Find<DelayTime>(target), engine::Time::now()), 0.3f);

  Heal(target, 5);
  Step();
  EXPECT_THAT(TakeMessages(target), ElementsAre(Heard{"Bar", {{kHP, 45}}}, Heard{"Glow", {{kHP, 45}, {kDamage, 0}}}));
}

// Her bar and the analytics show the hit points that a reaction carries, and a blow greater than what is left fells
// with none left, not with fewer than none.
TEST_F(Damage, AFellingBlowReportsNoHitPointsLeft) {
  // The deadTime keeps the entity in existence after the blow, so its messages can still be read.
  const ecs::Entity target = Target("{hp: 5, reactions: [{messageName: Bar}, {messageName: Dying, deadTime: 1}]}");
  HpAfter(target, {.value = 8});
  EXPECT_THAT(TakeMessages(target), ElementsAre(Heard{"Bar", {{kHP, 0}}}, Heard{"Dying", {{kHP, 0}}}));
}

TEST_F(Damage, AKillShowsANumberPaysDropsLootAndDestroysTheChildren) {
  Preload("number", "DelayDestroy: 100");
  AddTemplate("coin", "name: Coin");
  const ecs::Entity grunt =
      Target("{hp: 5, reactions: [{prefab: number, messageName: Show}]}",
             "EffectTargetLevel: {value: 1, exp: 2, gold: 3}, EffectAuthoring: {loot: [coin, coin]}");
  // The hat is tied to the grunt only by its Parent component and must go with it.
  const ecs::Entity hat = world.Create(ecs::LocalTransform(), ecs::Parent{grunt});
  Hurt(grunt, {.value = 8});
  Step(10);
  EXPECT_FALSE(world.Exists(grunt) || world.Exists(hat));
  EXPECT_THAT(level(), testing::FieldsAre(1, 0, 0, 2, 1, 3, 0));
  // The number is the only entity left with a DelayDestroy, so First finds it. It shows the full
  // blow of 8, although only 5 hit points were left.
  EXPECT_THAT(TakeMessages(ecs::Query<DelayDestroy>().First()), ElementsAre(Heard{"Show", {{kDamage, -8}}}));
  // The coin template has no EffectDamage of its own; the loot drop adds it, which is how the
  // coins are found.
  const auto coins = ecs::Query<EffectDamage>().Entities();
  ASSERT_EQ(coins.size(), 2);
  EXPECT_NEAR(position(coins[0]).x, nextX, 0.01f);
}

TEST_F(Damage, ADelayedDeathBeatsRevivalAndLeavesQuietly) {
  const ecs::Entity boss = Target("{hp: 5, times: 1, reactions: [{messageName: Dying, deadTime: 0.5}]}");
  world.Add(boss, CopyMatrixToTransformInstanceID());
  Hurt(boss, {.value = 5});
  StepSeconds(0.4f);
  EXPECT_TRUE(world.Exists(boss));
  EXPECT_FALSE(world.IsOn<EffectTarget>(boss) || world.IsOn<physics::CharacterBody>(boss));
  EXPECT_FALSE(world.Has<physics::Collider>(boss));
  StepSeconds(0.2f);
  EXPECT_FALSE(world.Exists(boss));
  // This component can still be read after the entity has ceased to exist, and its flag must have
  // been cleared by then.
  EXPECT_FALSE(world.Get<CopyMatrixToTransformInstanceID>(boss).isSendMessageOnDestroy);
}

TEST_F(Damage, AKillInTheAirFallsAndPaysOnce) {
  const ecs::Entity grunt = Target("5", "EffectTargetLevel: {gold: 3}");
  // Without gravity the grunt would never land, and death waits for the landing. The kill
  // therefore has to set the factor back to 1.
  world.Add(grunt, ThirdPersionCharacterGravityFactor{0});
  world.Get<physics::CharacterBody>(grunt).Jump(5);
  HpAfter(grunt, {.value = 5});
  // A second fatal hit while falling must not pay again: gold ends at 3, not 6.
  EXPECT_EQ(HpAfter(grunt, {.value = 5}), 0);
  EXPECT_EQ(world.Get<ThirdPersionCharacterGravityFactor>(grunt).value, 1);
  StepSeconds(1);
  EXPECT_FALSE(world.Exists(grunt));
  EXPECT_EQ(level().gold, 3);
}

TEST_F(Damage, ARevivalCostsOneLifeOnTheGroundOrFromTheAir) {
  for (const bool isInTheAir : {false, true}) {
    const ecs::Entity hero = Target("{hp: 20, times: 3, recoveryTime: 1, recoveryMessageName: Rise}");
    if (isInTheAir) world.Get<physics::CharacterBody>(hero).Jump(5);
    Hurt(hero, {.value = 99});
    StepSeconds(0.8f);
    // This hit lands while the hero is down and must not cost another life, so times goes from 3
    // to 2.
    EXPECT_EQ(HpAfter(hero, {.value = 99}), 0);
    EXPECT_FALSE(world.IsOn<physics::CharacterBody>(hero));

    StepSeconds(4);
    ASSERT_TRUE(world.IsOn<physics::CharacterBody>(hero));
    // Losing 1 leaves 19, which shows that the revival restored all 20.
    EXPECT_EQ(HpAfter(hero, {.value = 1}), 19);
    EXPECT_EQ(world.Get<EffectTarget>(hero).times, 2);
    EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"Rise"}));
  }
}

TEST_F(Damage, ALifetimeEndsOnlyInAFrameWithAFixedStep) {
  const ecs::Entity spark = Spawn("DelayDestroy: 0.004");
  // Three frames of 0.006 s make 0.018 s, short of a fixed step of 0.02. The lifetime is already
  // below zero, but the entity stays until the next two frames bring that step.
  Step(3, 0.006f);
  EXPECT_LT(world.Get<DelayDestroy>(spark).time, 0);
  Step(2, 0.006f);
  EXPECT_FALSE(world.Exists(spark));
}

}  // namespace
}  // namespace Kestrova
