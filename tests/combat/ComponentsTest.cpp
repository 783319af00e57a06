/*
 * Checks combat rules by calling components directly, without advancing a frame. The mask, chance,
 * damage and delay tests need no world. The owner test links entities by hand and calls static
 * lookups on them, and the content test spawns YAML that has to be refused with a telling message.
 */
#include "combat/components/ChanceDraw.h"
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

// Bits and tags are judged separately. Required 6 and actual 3 share bit 2, so they match, while 4
// and 3 share none and fail despite the common tag. A required mask of 0 asks for no bit, and
// AllLayers supplies every bit but no tags.
TEST(BulletLayerMask, NeedsASharedBitAndEveryTag) {
  const struct {
    BulletLayerMask required, actual;
    bool belongs;
  } cases[] = {{{}, {}, true},
               {{6}, {3}, true},
               {{4, {"fire"}}, {3, {"fire"}}, false},
               {{0, {"fire"}}, {0, {"ice", "fire"}}, true},
               {{0, {"fire", "ice"}}, {0, {"fire"}}, false},
               {{8}, BulletLayerMask::AllLayers, true},
               {{8, {"fire"}}, BulletLayerMask::AllLayers, false}};
  for (const auto& c : cases) EXPECT_EQ(c.required.BelongsTo(c.actual), c.belongs) << &c - cases;
}

// Three independent draws at 0.3 would sometimes take two or three, whereas one ChanceDraw takes
// at most one until its chances add up to more than 1. With 0.5, 0.5 and 0.25 the mean is 1.25 and
// the most is 2.
TEST(ChanceDraw, TakesAtMostOneOfEachWholeChance) {
  const struct {
    std::vector<float> chances;
    float meanTaken;
    int mostTaken;
  } cases[] = {{{0.3f, 0.3f, 0.3f}, 0.9f, 1}, {{1, 1}, 2, 2}, {{0.5f, 0.5f, 0.25f}, 1.25f, 2}};
  auto random = engine::Random::FromIndex(1);
  for (const auto& c : cases) {
    int total = 0;
    for (int i = 0; i < 2000; ++i) {
      // A new draw for each trial keeps the chances used up in one trial from counting in the
      // next.
      ChanceDraw draw(random);
      const int taken = std::ranges::count_if(c.chances, [&](float chance) { return draw.Takes(chance); });
      ASSERT_LE(taken, c.mostTaken);
      total += taken;
    }
    EXPECT_NEAR(total / 2000.f, c.meanTaken, 0.04f);
  }
}

TEST(EffectTargetDamage, SumsValuesAndMergesLayers) {
  EffectTargetDamage damage;
  damage.Add(5, 0, 0);
  damage.Add(2, 3, 4);
  // The fields are layers, value and immunized value: 5 + 2 = 7 and 0 + 3 = 3. The mask 5 is 4
  // plus bit 1, which is present although neither call passes it.
  EXPECT_THAT(damage, testing::FieldsAre(5, 7, 3));
  damage.Add(0, 0, -1);
  EXPECT_EQ(damage.layerMask, -1);
}

TEST(DelayTime, CoversItsEndAndForgetsWhatIsOver) {
  ecs::Buffer<DelayTime> delays{{0, 1}, {5, 1}};
  // The first delay starts at 0 and lasts 1, so 0.75 is left at 0.25.
  EXPECT_EQ(DelayTime::IsDelay(&delays, 0.25), 0.75f);
  EXPECT_EQ(DelayTime::IsDelay(&delays, 1), 0.f);
  EXPECT_FALSE(DelayTime::IsDelay(&delays, 2));
  // Asking at 2 removed the delay that ended at 1, so the query changes the buffer. The one that
  // starts at 5 has not begun and must stay.
  EXPECT_THAT(delays, testing::ElementsAre(testing::FieldsAre(5, 1)));
  EXPECT_FALSE(DelayTime::IsDelay(nullptr, 5));
}

TEST(EffectDamageParent, ClimbsItsOwnersAndSurvivesARing) {
  test::Arena arena;
  ecs::World& world = arena.world;
  const ecs::Entity hero = world.Create(ecs::Buffer<EffectDamageStatistic>(1), EffectDamage{.scale = 3});
  const ecs::Entity weapon = world.Create(ecs::Buffer<EffectDamageStatistic>(3), EffectDamageParent{0, hero});
  const ecs::Entity bullet = world.Create(EffectDamageParent{2, weapon});

  // The weapon has slots 0 to 2, so only index 2 is recorded there. Indices -1 and 3 are skipped
  // on the weapon but still climb to the hero, whose slot 0 ends with 3 hits and 30 damage.
  for (const int index : {2, -1, 3}) EffectDamageStatistic::Add(world, 1, 10, {index, weapon});
  EXPECT_THAT(world.Get<EffectDamageStatistic>(weapon)[2], testing::FieldsAre(1, 10));
  EXPECT_THAT(world.Get<EffectDamageStatistic>(hero)[0], testing::FieldsAre(3, 30));
  EXPECT_THAT(EffectDamageParent::GetRoot(world, bullet), testing::FieldsAre(0, hero));
  EXPECT_EQ(EffectDamageParent::TryGetComponent<EffectDamage>(world, bullet)->scale, 3);

  // This closes the ring hero, bullet, weapon, hero. Both lookups must still return, the second
  // one even though no member has the component it seeks.
  world.Add(hero, EffectDamageParent{0, bullet});
  EXPECT_TRUE(EffectDamageParent::GetRoot(world, bullet).entity);
  EXPECT_FALSE(EffectDamageParent::TryGetComponent<DelayDestroy>(world, bullet));
}

TEST(CombatContent, RefusesWhatCannotWork) {
  const struct {
    const char *yaml, *reason;
  } cases[] = {{"EffectTargetAuthoring: 0", "at least 1 hp"},
               {"EffectAuthoring: {effects: [{time: -1}]}", "negative"},
               {"EffectAuthoring: {loot: [{prefab: ''}]}", "needs a prefab"},
               {"EffectAuthoring: {}, 'EffectAuthoring#2': {}", "only one effect"},
               {"PickableAuthoring: {speed: 0}", "positive speed"},
               {"AnimationCurveAuthoring: {length: 0}", "positive length"},
               {"AnimationCurveAuthoring: {keyFrames: [{time: 0, entity: Nobody, active: true}]}", "no entity"},
               {"AnimationCurveTransformAuthoring: {relative: true, scale: [[0, 0], [1, 1]]}", "stay positive"},
               {"BulletLayerMask: {tags: [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p]}", "at most 15"}};
  // The rows share one arena, so a refused spawn must leave it usable for the next.
  test::Arena arena;
  for (const auto& c : cases) {
    EXPECT_THAT([&] { arena.Spawn(c.yaml); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(c.reason)));
  }
}

}  // namespace
}  // namespace Kestrova
