/*
 * Runs skills on an emitter and reads the outcome from what they leave on it: the chosen bullet
 * kinds, the pending shots, the messages, the rage and the mask tags. SpawnOwner builds the
 * emitter from skill settings, and Chosen and SecondsUntilRunning tell when a skill runs. Since
 * the shots wait 99 seconds, the buffer keeps a count of all starts during a test. The last tests
 * check index bounds and the errors for bad settings.
 */
#include <set>

#include "combat/components/SkillDefinition.h"
#include "combat/components/SkillKeyDefinition.h"
#include "engine/core/Time.h"
#include "presentation/components/Message.h"
#include "tests/combat/Range.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRage = static_cast<int>(EffectAttributeID::Rage);

class Skills : public testing::Test, public test::Range {
 protected:
  /// Its bullet kinds are a, b, late and gated, in this order. Each fires once for a start, and its shots stay pending.
  ecs::Entity SpawnOwner(const std::string& skills, const std::string& components = "") {
    // The kinds get the indices 0 to 3 in the order written, which the tests compare with. The
    // kind gated needs the tag Blaze, so it stays silent until a skill key grants it.
    return Spawn(R"(BulletAuthoring: {targets: {here: {}}, bullets: {
        a: {prefab: pellet, target: here, delayTime: 99},
        b: {prefab: pellet, target: here, delayTime: 99},
        late: {prefab: pellet, target: here, delayTime: 99, startTime: 1},
        gated: {prefab: pellet, target: here, delayTime: 99, layerMask: {tags: [Blaze]}}}},
      SkillAuthoring: {)" +
                 skills + "}, " + components);
  }

  std::vector<int> Chosen(ecs::Entity owner) const {
    std::vector<int> kinds;
    for (const BulletActiveIndex& active : world.Get<const BulletActiveIndex>(owner)) kinds.push_back(active.value);
    return kinds;
  }

  /// The seconds until the owner begins, or ceases, to choose bullets.
  double SecondsUntilRunning(ecs::Entity owner, bool running) {
    const double start = engine::Time::now();
    // A timeout is recorded as a failure but does not end the test, and the time spent is still
    // returned. The clock starts at the call, so steps taken earlier are not in the result; the
    // callers' tolerances cover them.
    EXPECT_TRUE(StepUntil([&] { return Chosen(owner).empty() != running; }));
    return engine::Time::now() - start;
  }
};

TEST_F(Skills, RunAndCoolDownInTurn) {
  const auto owner = SpawnOwner(R"(active: [{name: burst, damageScale: 2}], skills: {burst: {
      duration: 0.5, cooldown: 2, bullets: [{name: a, damageScale: 3}, {name: b, flag: DontCooldown}],
      messages: [{messageName: Begin}, {type: Cooldown, messageName: End}]}})",
                                "SkillCooldownScale: 0.5");
  Step();
  EXPECT_THAT(TakeMessages(owner), ElementsAre(Heard{"Begin"}));
  EXPECT_NEAR(SecondsUntilRunning(owner, false), 0.5, 0.03);
  EXPECT_THAT(TakeMessages(owner), ElementsAre(Heard{"End"}));
  // SkillCooldownScale halves the cooldown of 2 s to 1 s.
  EXPECT_NEAR(SecondsUntilRunning(owner, true), 1, 0.03);

  // The first run fires a and b. The second adds a alone, because b is flagged DontCooldown, which
  // makes three.
  ASSERT_EQ(shots(owner).size(), 3) << "only the first kind is restarted";
  EXPECT_EQ(shots(owner)[2].index, 0);
  // The scale of the active skill and that of its bullet multiply: 2 * 3 = 6.
  EXPECT_EQ(shots(owner)[2].damageScale, 6);
}

TEST_F(Skills, CountTheirDurationFromTheFirstShot) {
  const auto owner = SpawnOwner("active: [slow], skills: {slow: {duration: 0.5, cooldown: 9, bullets: [late]}}");
  Step();
  // The kind late first fires after 1 s, and the duration of 0.5 s counts from there, so the skill
  // ends at 1.5 s.
  EXPECT_NEAR(SecondsUntilRunning(owner, false), 1.5, 0.05);
}

TEST_F(Skills, WithoutACooldownStartAgainAtOnceAndPayEachTime) {
  const auto owner = SpawnOwner(R"(active: [spin], skills: {spin: {duration: 0.2, rage: 2, bullets: [a],
      messages: [{type: Cooldown, messageName: End}]}})",
                                "SkillRage: 7");
  StepSeconds(2);
  // Two seconds have room for more runs of 0.2 s, but rage allows three: 7, 5, 3, 1, and 1 cannot
  // pay 2. With no cooldown to enter, the Cooldown message is not sent either.
  EXPECT_EQ(shots(owner).size(), 3);
  EXPECT_EQ(world.Get<SkillRage>(owner).value, 1);
  EXPECT_THAT(TakeMessages(owner), IsEmpty());
}

TEST_F(Skills, StartOnlyWhenTheirConditionsHold) {
  // A layerMask of 6 has the bits 2 and 4: a mask of 1 shares none of them, while 3 shares the bit
  // 2. One active prerequisite is enough, as "held" is in [other, held]. The last row has no
  // cooldown, and its skill starts although none of its conditions is met.
  const struct {
    std::string fields, components;
    bool starts;
  } cases[] = {
      {"cooldown: 1, rage: 1", "", false},
      {"cooldown: 1, rage: 1", "SkillRage: 1", true},
      {"cooldown: 1, layerMask: 6", "", false},
      {"cooldown: 1, layerMask: 6", "BulletLayerMask: 1", false},
      {"cooldown: 1, layerMask: 6", "BulletLayerMask: 3", true},
      {"cooldown: 1, prerequisites: [other]", "", false},
      {"cooldown: 1, prerequisites: [other, held]", "", true},
      {"rage: 1, layerMask: 6, prerequisites: [other]", "", true},
  };
  for (const auto& c : cases) {
    const auto owner =
        SpawnOwner("active: [tested, held], skills: {held: {}, other: {}, tested: {bullets: [a], " + c.fields + "}}",
                   c.components);
    Step();
    EXPECT_EQ(!Chosen(owner).empty(), c.starts) << c.fields << " with " << c.components;
  }
}

TEST_F(Skills, ThatStartTogetherEachReportTheirOwnCost) {
  // The costs add up to 2.5 + 7 + 0.5 = 10, exactly the rage each owner has, so all three skills
  // can start in the same step.
  const std::string skills = R"(active: [p, q, r], skills: {
      p: {cooldown: 9, rage: 2.5, messages: [{messageName: P}]},
      q: {cooldown: 9, rage: 7, messages: [{messageName: Q}]},
      r: {cooldown: 9, rage: 0.5, messages: [{messageName: R}]}})";
  const auto first = SpawnOwner(skills, "SkillRage: 10");
  const auto second = SpawnOwner(skills, "SkillRage: 10");
  Step();

  // Starting with 0 in the set makes a message with key 0 fail as a duplicate would. The set spans
  // both owners, so keys must differ between them as well.
  std::set<int> keys{0};
  for (const auto owner : {first, second}) {
    for (const Message& message : world.Get<Message>(owner)) EXPECT_TRUE(keys.insert(message.key).second);
    // Costs are reported in whole numbers: 2.5 appears as -2, and 0.5 leaves nothing to report.
    // The keys are read before this line because TakeMessages empties the list.
    EXPECT_THAT(TakeMessages(owner), ElementsAre(Heard{"P", {{kRage, -2}}}, Heard{"Q", {{kRage, -7}}}, Heard{"R"}));
  }
}

TEST_F(Skills, DrawOneBulletOfARunAndKeepItWhileTheyRun) {
  const auto owner = SpawnOwner(R"(active: [coin], skills: {coin: {duration: 0.05, cooldown: 0.01,
      bullets: [{name: a, chance: 0.25}, {name: b, chance: 0.75}]}})");
  int firsts = 0;
  for (int run = 0; run < 200; ++run) {
    SecondsUntilRunning(owner, true);
    const auto chosen = Chosen(owner);
    // An assertion, since the next line reads the first element.
    ASSERT_EQ(chosen.size(), 1);
    firsts += chosen[0] == 0;
    // One more step within the same run must not draw again.
    Step();
    EXPECT_EQ(Chosen(owner), chosen);
    SecondsUntilRunning(owner, false);
  }
  // A chance of 0.25 in 200 runs gives 50 on average with a standard deviation of about 6, so a
  // margin of 20 leaves room for luck.
  EXPECT_NEAR(firsts, 50, 20);
}

TEST_F(Skills, WithAKeyInCommonUnlockTheFirstRankReached) {
  const auto owner = SpawnOwner(R"(active: [ember],
      keys: {fire: [{count: 2, tag: Blaze}, {count: 1, tag: Spark}], ice: [{count: 1, tag: Chill}, {count: 2, tag: Frost}],
             unheld: [{count: 0, tag: Never}]},
      skills: {ember: {keys: [fire, ice], bullets: [gated]}, steam: {keys: [fire, ice]}})",
                                "BulletLayerMask: 5");
  Step(3);
  // Ember alone gives each of its keys a count of 1. Fire misses its rank of 2 and takes Spark,
  // and ice takes Chill. The key unheld asks for a count of 0 but grants nothing, as no active
  // skill has it.
  EXPECT_EQ(world.Get<BulletLayerMask>(owner).tags, (BulletLayerMask::Tags{"Spark", "Chill"}));
  EXPECT_THAT(shots(owner), IsEmpty());

  // Index 1 is steam, which raises both counts to 2. Fire now reaches Blaze, which lets gated
  // shoot, but ice keeps Chill: the first rank in the list that is reached wins, even if a later
  // one asks for more.
  world.Get<SkillActiveIndex>(owner).push_back({1});
  Step(2);
  EXPECT_EQ(world.Get<BulletLayerMask>(owner).tags, (BulletLayerMask::Tags{"Blaze", "Chill"}));
  EXPECT_EQ(world.Get<BulletLayerMask>(owner).value, 5);
  EXPECT_EQ(shots(owner).size(), 1);
}

TEST_F(Skills, GrantNoMoreTagsThanAMaskHolds) {
  SkillKeyDefinition definition{.skills = {{}}};
  for (int key = 0; key < 20; ++key) {
    definition.keys.push_back({.bulletTags = {{1, "Tag"}}});
    definition.skills[0].keyIndices.push_back(key);
  }
  ecs::ScratchVector<int> keyCounts;
  // Twenty keys each reach their rank, and the result stops at 15 tags. The definition is built by
  // hand because authoring refuses more than 15 keys.
  EXPECT_EQ(definition.GetBulletTags(std::array{SkillActiveIndex{0}}, keyCounts).size(), 15);
}

TEST_F(Skills, AndBulletsOutsideTheirTablesAreIgnored) {
  const auto owner = SpawnOwner("keys: {fire: [{count: 1, tag: Spark}]}, skills: {only: {keys: [fire], bullets: [b]}}");
  const auto gun = SpawnGun("prefab: pellet, delayTime: 99");
  // Both tables have one entry, so -1 and 1 lie outside. The valid 0 comes last, which shows that
  // bad indices are skipped and do not end the loop.
  world.Get<SkillActiveIndex>(owner) = {{-1}, {1}, {0}};
  world.Get<BulletActiveIndex>(gun) = {{-1}, {1}, {0}};
  Step(2);
  EXPECT_THAT(Chosen(owner), ElementsAre(1));
  EXPECT_EQ(shots(gun).size(), 1);
}

TEST_F(Skills, ThatAreWrittenWronglyAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"skills: {s: [missing]}", "no bullet \"missing\""},
      {"skills: {s: {prerequisites: [missing]}}", "no skill \"missing\""},
      {"skills: {s: {keys: [missing]}}", "no key \"missing\""},
      {"active: [missing]", "no skill \"missing\""},
      {"skills: {s: {cooldown: -1}}", "negative"},
      {"skills: {s: [{name: a, chance: 2}]}", "0..1"},
      {"keys: {a: [], b: [], c: [], d: [], e: [], f: [], g: [], h: [], i: [], j: [], k: [], l: [], m: [], n: [], o: "
       "[], p: []}",
       "at most 15"},
  };
  for (const auto& [skills, reason] : cases) {
    EXPECT_THAT([&] { SpawnOwner(skills); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(reason)))
        << skills;
  }
  // Unlike the owners above, this entity has no BulletAuthoring beside its skills.
  EXPECT_THROW(Spawn("SkillAuthoring: {}"), engine::Error);
}

}  // namespace
}  // namespace Kestrova
