/*
 * Drives battles whose level moves through stages, and checks when a track changes its stage and
 * what the change does to the battle. Conditions belong to the candidates listed in next, results
 * to the stage being left, and a track with no candidate that holds stays where it is. The tests
 * write the status, strike the hero or enemies, or let time pass, then ask StageOf for the stage
 * or FramesUntil for the frames it took. Those counts assume default frames of 20 ms, so 50 frames
 * make 1000 ms. The last test checks that faulty content is refused when it is spawned.
 */
#include "engine/core/Error.h"
#include "level/components/LevelDefinition.h"
#include "tests/level/flow/Battle.h"

namespace Kestrova {
namespace {

using test::Battle;

std::string StageOf(const Battle& battle, int track = 0) {
  // The track holds an index into the stages of the level's definition, and it must be in range
  // here.
  const int index = battle.world.Get<LevelStage>(battle.level)[track].value;
  return battle.world.Get<LevelDefinitionData>(battle.level).definition->stages[index].name.str();
}

/// The frames until a track is on the stage; 200 when it does not get there.
int FramesUntil(Battle& battle, const std::string& stage, int track = 0) {
  int frames = 0;
  // The stage is compared before each step, so a track that is already there gives 0.
  for (; frames < 200 && StageOf(battle, track) != stage; ++frames) battle.Step();
  return frames;
}

// Wave1 alone brings two slimes at once. The bats need Wave2 as well and come 0.1 s apart, so the
// two groups differ in kind, number and time. Each spawner has a single wave, so its dead are not
// replaced unless it is started over.
constexpr char kTwoWaves[] = R"(areas: {here: {}}, spawners: {
    slimes: {layerMask: Wave1, prefabs: [slime], areas: [here], countPerTime: 2, times: 1},
    bats: {layerMask: [Wave1, Wave2], prefabs: [bat], areas: [here], countPerTime: 3, times: 1, interval: 0.1}})";

TEST(Stages, ConditionsHoldAsTheirTypesSay) {
  const struct {
    const char* conditions;
    bool holds;
  } cases[] = {
      {"Value: 1, Max: 2, ExpMax: 3, Exp: 4, Stage: 7", true},
      {"Value: 2", false},
      {"Max: 3", false},
      {"ExpMax: 4", false},
      {"Exp: 5", false},
      {"Stage: 6", false},
      {"PlayerArea: edge", true},
      {"PlayerArea: far", false},
      {"SpawnerLayerMaskInclude: [Wave1, Wave2], SpawnerLayerMaskExclude: Boss", true},
      {"SpawnerLayerMaskInclude: [Wave1, Boss]", false},
      {"SpawnerLayerMaskExclude: [Wave1, Boss]", false},
      {"SpawnerTime: 1", true},
      {"SpawnerTime: 9", false},
      {"SpawnerLayerMask: [Wave2, Boss]", true},
      {"SpawnerLayerMask: Card", true},
      {"SpawnerEntityRemaining: Boss", false},
  };
  // The trigger gives Wave1 and Wave2. Include needs all of its groups to be active, while Exclude
  // fails on a single active one. Stage has to match, so a status of 7 does not satisfy 6. No
  // enemy of Boss was ever there, so none can count as gone.
  for (const auto& c : cases) {
    Battle battle;
    battle.Spawn("SpawnerTriggerAuthoring: [Wave1, Wave2], BodyAuthoring: {sphere: 2, response: Trigger}");
    battle.Begin(kTwoWaves, fmt::format(R"(tracks: [a], stages: {{a: {{next: [b]}},
        b: {{conditions: {{Millisecond: 100, {}}}}}}},
        areas: {{edge: {{min: 0, max: 1}}, far: {{min: 5, max: 6}}}})",
                                        c.conditions));
    battle.status() = {.value = 1, .max = 2, .expMax = 3, .exp = 4, .stage = 7};
    // Two seconds are enough for the 100 ms in each case and for a SpawnerTime of 1, but not for
    // one of 9.
    battle.StepSeconds(2);
    EXPECT_EQ(StageOf(battle) == "b", c.holds) << c.conditions;
  }
}

TEST(Stages, TheFirstCandidateThatHoldsWinsAndTheStageLeftGivesTheResults) {
  Battle battle;
  battle.Begin("", R"(areas: {far: {min: [5, 0, 5], max: [6, 0, 6]}},
      tracks: [{stage: a, layerMaskInclude: Wave1, layerMaskExclude: Boss}, {stage: d, layerMaskInclude: Wave3}],
      stages: {
        a: {next: [b, c, d], results: {Value: 1, Max: 2, ExpMax: 3, Exp: 4, Stage: 7, PlayerArea: far, SpawnerTime: 30,
                                       SpawnerLayerMaskInclude: Wave2}},
        b: {conditions: {Value: 99}},
        c: {conditions: {Value: 5}, results: {Max: 99}},
        d: {conditions: {Value: 5}}})");
  battle.Step(5);
  // Both tracks add to one mask: Wave1 is bit 0 and Wave3 is bit 2, hence 0b101.
  EXPECT_EQ(battle.world.Singleton<SpawnerLayerMaskInclude>().value, 0b101);
  EXPECT_NE(battle.world.Singleton<SpawnerLayerMaskExclude>().value, 0);

  battle.status() = {.value = 5, .count = 8, .gold = 9};
  battle.Step();
  // Both c and d ask for 5, and c stands first in next. The new status comes from a, so Max is 2
  // and not the 99 of c; the count of 8 falls to 0 and the gold of 9 stays. The first track trades
  // Wave1 for Wave2 and drops its exclusion, while the second still adds Wave3: 0b110.
  EXPECT_EQ(StageOf(battle), "c");
  EXPECT_THAT(battle.status(), testing::FieldsAre(1, 2, 3, 4, 0, 9, 7));
  EXPECT_EQ(battle.world.Singleton<SpawnerLayerMaskInclude>().value, 0b110);
  EXPECT_EQ(battle.world.Singleton<SpawnerLayerMaskExclude>().value, 0);
  EXPECT_TRUE(engine::Bounds({5, 0, 5}, {6, 0, 6}).Contains(battle.position(battle.hero())));
  EXPECT_NEAR(battle.world.Singleton<SpawnerTime>().value, -30, 1);
}

TEST(Stages, TimersCountWholeMillisecondsOnlyWhileTheyAreJudged) {
  // A negative limit has to give the same times as the positive one.
  for (const int limit : {160, -160}) {
    Battle battle;
    battle.Begin(
        "", fmt::format("tracks: [a], stages: {{a: {{next: [b]}}, b: {{conditions: {{Value: 1, Millisecond: {}}}}}}}",
                        limit));
    // Value is still 0, so the timer beside it is not judged and these 400 ms do not count.
    battle.Step(20);
    battle.status().value = 1;
    // A frame of 16.9 ms adds 16, because the fraction is dropped: 9 * 16 = 144.
    battle.Step(9, 0.0169f);
    // While the hero has no hp the stages are not judged, and the timer waits at 144.
    battle.world.Get<EffectTarget>(battle.hero()).hp = 0;
    battle.Step(20);
    EXPECT_EQ(StageOf(battle), "a");
    battle.world.Get<EffectTarget>(battle.hero()).hp = 1;
    // 15.9 ms adds 15 and makes 159, one short; the 1.9 ms after it adds 1 and reaches 160. Had
    // fractions been kept, the sum would be 168 here and the stage would change a frame too soon.
    battle.Step(1, 0.0159f);
    EXPECT_EQ(StageOf(battle), "a");
    battle.Step(1, 0.0019f);
    EXPECT_EQ(StageOf(battle), "b");
  }
}

TEST(Stages, ATrackKeepsItsTimersWhileOthersMoveAndMayHandThemOn) {
  Battle battle;
  battle.Begin("", R"(tracks: [a, parked, x], stages: {
      a: {next: [never, b]},
      never: {conditions: {Max: 0, Millisecond: 99999}},
      b: {conditions: {Millisecond: 200}, next: [c]},
      c: {conditions: {Value: 0, Millisecond#2: 400},
          inherits: [{stage: never, from: Millisecond, to: Millisecond#2, scale: 0.5}]},
      parked: {},
      x: {next: [y]},
      y: {conditions: {Millisecond: 1000}}})");
  // 77 lies beyond the seven stages. A track with such an index must not hold up the tracks on
  // either side of it.
  battle.world.Get<LevelStage>(battle.level)[1].value = 77;
  // One frame of 20 ms has counted already, so 200 ms takes 9 more. The timer of never ran
  // meanwhile, and half of its 200 starts the second timer of c at 100, which leaves 300 ms or 15
  // frames. The last track has counted all along: 1 + 9 + 15 + 25 frames are its 1000 ms.
  EXPECT_EQ(FramesUntil(battle, "b"), 9);
  EXPECT_EQ(FramesUntil(battle, "c"), 15);
  EXPECT_EQ(FramesUntil(battle, "y", 2), 25);
}

TEST(Stages, RemainingEnemiesMustHaveBeenSeenAndThenBeGone) {
  Battle battle;
  // As a condition, a Remaining entry waits for the named enemies to be gone; as a result, it
  // removes them.
  battle.Begin(kTwoWaves, R"(tracks: [a], stages: {
      a: {next: [b], results: {SpawnerLayerMaskInclude: [Wave1, Wave2]}},
      b: {next: [early, c]},
      early: {conditions: {SpawnerEntityRemaining: Wave2}},
      c: {conditions: {SpawnerLayerMask: Wave1, Millisecond: 100}, next: [d]},
      d: {conditions: {Millisecond: 100}, next: [e]},
      e: {conditions: {PrefabRemaining: bat}, next: [f], results: {SpawnerEntityRemaining: Wave1}},
      f: {next: [g], results: {SpawnerLayerMask: Wave2, SpawnerLayerMaskInclude: All}},
      g: {next: [h], results: {PrefabRemaining: bat}},
      h: {conditions: {Value: 1}}})");
  // The living bats keep the track at d. That it got there shows that early did not hold before
  // its bats had appeared; early leads nowhere, so the track would have stayed on it.
  EXPECT_EQ(FramesUntil(battle, "e"), 200);
  EXPECT_EQ(StageOf(battle), "d");
  EXPECT_EQ(battle.enemies.Count(), 5);

  battle.enemies.ForEach([&](ecs::Entity enemy, const SpawnerEntity& key) {
    if (key.spawnerIndex == 1) battle.Hurt(enemy, {.value = 99});
  });
  // Once the bats are dead, e, f and g follow quickly. Leaving e sweeps the slimes, and leaving f
  // starts the spawner of Wave2 again.
  ASSERT_LT(FramesUntil(battle, "g"), 10);
  EXPECT_TRUE(battle.enemies.IsEmpty());
  EXPECT_EQ(battle.status().value, 0) << "swept slimes give no reward";

  battle.StepSeconds(1);
  EXPECT_EQ(battle.enemies.Count(), 3) << "only the bats start over";
  // Value 1 opens h, and leaving g removes the new bats.
  battle.status().value = 1;
  battle.Step(2);
  EXPECT_TRUE(battle.enemies.IsEmpty());
}

TEST(Stages, AResetForgetsTimersAndSightings) {
  Battle battle;
  battle.Begin(kTwoWaves, R"(tracks: [{stage: a, layerMaskInclude: Wave1}], stages: {
      a: {next: [won, late]},
      won: {conditions: {SpawnerEntityRemaining: Wave1}},
      late: {conditions: {Millisecond: 1000}}})");
  battle.Step(30);
  ASSERT_EQ(battle.enemies.Count(), 2);

  // The slimes have been seen and are now gone, which would satisfy won. The reset drops that
  // sighting, and late needs its full 50 frames although 30 had passed before.
  battle.enemies.DestroyAll();
  LevelStage::ResetTracks(battle.world, battle.level);
  EXPECT_EQ(FramesUntil(battle, "late"), 50);
}

TEST(Stages, TheHeroIsInvincibleOnlyBrieflyAfterResultsEvenOnAFinalStage) {
  Battle battle;
  battle.Begin("", "tracks: [a], stages: {a: {next: [b], results: {Max: 1}}, b: {conditions: {Value: 1}}}");
  battle.Step(5);
  battle.status().value = 1;
  // The blow lands along with the change to b, and the results given at that change protect the
  // hero.
  battle.Hurt(battle.hero(), {.value = 10});
  battle.Step(5);
  EXPECT_EQ(battle.hp(battle.hero()), 50);

  // Stage b has no next, but the protection must run out there too: the same blow now costs 10 of
  // the 50 hp.
  battle.Hurt(battle.hero(), {.value = 10});
  battle.Step();
  EXPECT_EQ(battle.hp(battle.hero()), 40);
}

TEST(LevelContent, MistakesAreRefused) {
  const std::string skills = "BulletAuthoring: {}, SkillAuthoring: {skills: {Shot: []}}, LevelSkillAuthoring: ";
  const std::string slimes = "SpawnerAuthoring: {areas: {here: {}}, spawners: {s: ";
  // Each pair holds faulty content and a part of the message that has to name the mistake. The
  // long group name has 32 characters, over the limit of 29 bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"LevelAuthoring: {tracks: [a]}", "no stage \"a\""},
      {"LevelAuthoring: {stages: {a: {next: [b]}}}", "no stage \"b\""},
      {"LevelAuthoring: {stages: {a: {results: {PlayerArea: far}}}}", "no area \"far\""},
      {"LevelAuthoring: {stages: {a: {results: {Valu: 1}}}}", "Valu"},
      {"LevelAuthoring: {stages: {a: {results: {SpawnerLayerMask: Wave99}}}}", "no spawner group"},
      {"LevelAuthoring: {stages: {a: {inherits: [{stage: a, from: Value}]}}}", "no condition"},
      {slimes + "{prefabs: [slime], areas: [there]}}}", "no area"},
      {slimes + "{prefabs: [slime], areas: [here], attribute: big}}}", "no attribute"},
      {slimes + "{prefabs: [{prefab: slime, chance: 2}], areas: [here]}}}", "at most 1"},
      {skills + "{groups: {Shot: [Shot, Shot2]}}", "no skill \"Shot2\""},
      {skills + "{skills: {Shot: {links: {Fire: 1}}}}", "no skill group"},
      {skills + "{groups: {AGroupWhoseNameIsFarTooLongToFit: [Shot]}}", "29 bytes"},
      {"LevelSkillPickableAuthoring: {min: 2, max: 1}", "min <= max"},
  };
  // One battle takes all the cases in turn, so a refused spawn must leave it fit for the next.
  Battle battle;
  for (const auto& [yaml, reason] : cases) {
    const auto spawn = [&, &yaml = yaml] { battle.Spawn(yaml); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(reason))) << yaml;
  }
}

}  // namespace
}  // namespace Kestrova
