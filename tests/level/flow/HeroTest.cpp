/*
 * Checks how a hero spawns with the lobby's bonuses, and how a card pickup leads to a choice of
 * skills. Pick drops a pickup on the hero, Cards reads what is offered, and Choose closes the
 * offer and applies the picks. The bonuses lie in a global that is used when a hero spawns, so
 * those tests fill it first and then spawn, or spawn again. Skills are expected by index, in the
 * order that Hero lists them: A is 0, A2 1, A3 2, B 3, B2 4, C 5 and D 6.
 */
#include "combat/components/Bullet.h"
#include "combat/components/EffectDamage.h"
#include "engine/ecs/TemplateLibrary.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelSkillDefinition.h"
#include "presentation/components/Instance.h"
#include "presentation/components/Message.h"
#include "tests/level/flow/Battle.h"

namespace Kestrova {
namespace {

using test::Battle;
using testing::ElementsAre;
using testing::FieldsAre;
using Names = std::vector<std::string>;

/// A hero that knows the skills A to D, two upgrades of A and one of B.
std::string Hero(const std::string& levelUp, const std::string& held = "") {
  // Doubled braces come out of fmt as single ones. The held skills fill the first gap and the
  // level-up entries the second, the reverse of the parameters' order.
  return fmt::format(R"(EffectTargetAuthoring: 51, EffectTargetDamageScale: 1, SkillRage: 0,
      BulletAuthoring: {{targets: {{self: {{}}}}, bullets: {{shot: {{prefab: slime, target: self, startTime: 2, times: 3}}}}}},
      SkillAuthoring: {{skills: {{A: [], A2: [shot], A3: [], B: [], B2: [], C: [], D: []}}, active: [{}]}},
      LevelSkillAuthoring: {{{}}})",
                     held, levelUp);
}

// After A comes a choice of A2 or A3, after B only B2, while C and D have no further step. C and D
// weigh the same, which leaves their order to chance.
const std::string kGroups = R"(groups: {A: {weight: 5, steps: [A, [A2, A3]]}, B: {weight: 4, steps: [B, B2]},
    C: {weight: 2, steps: [C]}, D: {weight: 2, steps: [D]}})";

/// Puts a card pickup on the hero, and steps until it is picked.
void Pick(Battle& battle, const std::string& grant = "", float pickedUpTime = 0) {
  battle.Spawn(fmt::format(R"(BodyAuthoring: {{kind: Kinematic, sphere: 2, collidesWith: Player, response: Trigger}},
      PickableAuthoring: {{speed: 9, pickedUpTime: {}}}, LevelSkillPickableAuthoring: {{{}}})",
                           pickedUpTime, grant));
  battle.Step(2);
}

// Empty both when no choice is open and when an open one has no cards; a test that must tell these
// apart asks IsOn as well.
Names Cards(const Battle& battle) {
  if (!battle.world.IsOn<LevelSkill>(battle.hero())) return {};
  const auto& skills = battle.world.Get<LevelSkillNameDefinitionData>(battle.hero()).definition->skills;
  Names names;
  for (const LevelSkill& card : battle.world.Get<LevelSkill>(battle.hero())) names.push_back(skills[card.index].str());
  return names;
}

/// Closes the choice as the HUD does, and answers the replaced skills.
std::vector<int> Choose(Battle& battle, const std::vector<int>& picks) {
  // Switching the cards off closes the choice but keeps them, so they can still be read for Apply.
  // The picks are positions among the cards, not skill indices.
  battle.world.Switch<LevelSkill>(battle.hero(), false);
  return LevelSkill::Apply(battle.world, battle.hero(), 10, picks, battle.world.Get<LevelSkill>(battle.hero()));
}

TEST(LevelPlayer, EverySpawnGetsTheLobbysBonuses) {
  Battle battle(Hero(kGroups, "A"));
  battle.Begin();
  ecs::World& world = battle.world;
  const ecs::Entity prefab = engine::Get<ecs::TemplateLibrary>().FindRoot(ecs::TemplateRef("hero"));
  world.Add(prefab, Instance{"Plain"});
  world.Set(prefab, ecs::Buffer<Message>{{7, "UpdateAttribute"}});
  // The second number is the value and the third its id. The hero's message should carry 77 health
  // in place of 51 and 30 rage in place of 0, while the 40 stays.
  world.Set(prefab, ecs::Buffer<MessageParameter>{{7, 51, 2}, {7, 51, 3}, {7, 40, 0}, {7, 0, 1}});

  // The reference is to the global itself, so the calls below add to what the next spawn reads.
  // The assignment also puts fields that are not named back to their defaults.
  auto& lobby = engine::Global<LevelPlayerShared>() = {.skillRage = 30,
                                                       .effectDamageScale = 0.5f,
                                                       .effectTargetDamageScale = 3,
                                                       .effectTargetHPScale = 0.5f,
                                                       .effectTargetRecovery = 1.75f,
                                                       .instanceName = "Knight"};
  lobby.AddActiveSkill("Unknown", 0);
  lobby.AddActiveSkill("B", 0.25f);
  lobby.AddSkillGroup("C", 1);
  // The first hero spawned before the bonuses were set. With it and the player's link to it gone,
  // the next step spawns another from the changed template.
  world.Destroy(battle.hero());
  world.Remove<ThirdPersonPlayer>(battle.player);
  battle.Step();

  const ecs::Entity hero = battle.hero();
  // A scale of 0.5 is added to one: 51 * 1.5 = 76.5, rounded to 77.
  EXPECT_EQ(battle.hp(hero), 77);
  EXPECT_EQ(world.Get<EffectTargetData>(hero).hpMax, 77);
  // The recovery of 1.75 splits into one whole time and a chance of 0.75 for another.
  EXPECT_EQ(world.Get<EffectTarget>(hero).times, 1);
  EXPECT_EQ(world.Get<EffectTargetData>(hero).recoveryChance, 0.75f);
  // The damage taken is divided by one plus the bonus: 1 / (1 + 3) = 0.25.
  EXPECT_EQ(world.Get<EffectTargetDamageScale>(hero).value, 0.25f);
  EXPECT_EQ(world.Get<EffectDamage>(hero).scale, 1.5f);
  EXPECT_EQ(world.Get<SkillRage>(hero).value, 30);
  EXPECT_EQ(world.Get<Instance>(hero).name.view(), "Knight");
  // B at 1 + 0.25 takes the place of the template's A, and the unknown skill is dropped.
  EXPECT_THAT(world.Get<SkillActiveIndex>(hero), ElementsAre(FieldsAre(3, 1.25f)));
  EXPECT_THAT(world.Get<LevelSkillGroup>(hero), ElementsAre(FieldsAre(2, 2)));
  EXPECT_THAT(battle.TakeMessages(hero),
              ElementsAre(test::Heard{"UpdateAttribute", {{0, 40}, {1, 30}, {2, 77}, {3, 77}}}));
}

TEST(LevelPlayer, KeepsItsTemplatesValuesWhereTheLobbysAreUnusable) {
  Battle battle(Hero(kGroups, "A"));
  // A damage scale of -1 would make the divisor 1 + -1 zero, so the template's 1 has to stay.
  auto& lobby = engine::Global<LevelPlayerShared>() = {.effectTargetDamageScale = -1, .effectTargetRecovery = 2};
  lobby.SetInstanceName(std::string(30, 'x'));
  lobby.AddSkillGroup(std::string(30, 'x'), 0);
  for (int i = 0; i < 15; ++i) lobby.AddActiveSkill("Unknown", 0);
  // Each of the two names of 30 letters is refused, which leaves one error for the fifteen skills.
  EXPECT_EQ(test::TakeErrors("left out").size(), 3);
  battle.Begin();

  // Unlike B in the test above, none of the lobby's skills is known here, so A is kept at its
  // scale of 1.
  EXPECT_THAT(battle.world.Get<SkillActiveIndex>(battle.hero()), ElementsAre(FieldsAre(0, 1)));
  EXPECT_EQ(battle.world.Get<EffectTargetDamageScale>(battle.hero()).value, 1);
  EXPECT_EQ(battle.world.Get<EffectTargetData>(battle.hero()).recoveryChance, 1);
}

TEST(LevelPlayer, SpawnsOneHeroThoughItLacksWhatABonusNeeds) {
  Battle battle;
  battle.Begin();
  const ecs::Entity prefab = engine::Get<ecs::TemplateLibrary>().FindRoot(ecs::TemplateRef("hero"));
  battle.world.Remove<EffectTargetData>(prefab);
  engine::Global<LevelPlayerShared>() = {.skillRage = 3, .effectTargetHPScale = 1, .effectTargetRecovery = 1.5f};
  battle.world.Destroy(battle.hero());
  battle.world.Remove<ThirdPersonPlayer>(battle.player);
  // More than one step, so that a spawn repeated in each frame would show in the count.
  battle.Step(3);

  ASSERT_EQ(ecs::Query<EffectTarget>().Count(), 1);
  // The health is still scaled, 50 * (1 + 1) = 100, though the component with its maximum is
  // missing.
  EXPECT_EQ(battle.hp(battle.hero()), 100);
}

TEST(LevelUp, OffersTheHeaviestGroupsThatTheHeroMayTake) {
  // At maxActiveCount only upgrades of held skills remain: C and B leave just B2, and D alone
  // leaves nothing. A held skill's links can reorder the groups: C's link of 9 puts D first, and
  // its link of 1 drops A behind B's 4.
  const struct {
    std::string levelUp, held, grant;
    Names expected;
  } cases[] = {
      {"priorities: [4]", "", "", {"A", "B", "C", "D"}},
      {"priorities: [2]", "", "", {"A", "B"}},
      {"priorities: [0]", "", "", {"A"}},
      {"priorities: [4]", "", "priorityToStyleIndex: 2", {"A"}},
      {"priorities: [3]", "A", "", {"A2", "A3", "B"}},
      {"priorities: [4], maxActiveCount: 2", "C, B", "", {"B2"}},
      {"priorities: [4], maxActiveCount: 2", "C", "", {"A", "B", "D"}},
      {"priorities: [4], allowed: [B, D]", "A", "", {"B", "D"}},
      {"priorities: [2], skills: {C: {links: {D: 9, A: 1}}}", "C", "", {"D", "B"}},
      {"priorities: [1], skills: {C: {priority: 1, links: {D: 1, B: 3}}, A: {links: {A: 9}}}", "A, B, C", "", {"B2"}},
      {"priorities: [1], skills: {C: {priority: 1, links: {D: 1, B: 3}}}", "C", "", {"B", "D"}},
      {"maxActiveCount: 1", "D", "", {}},
  };
  for (const auto& c : cases) {
    Battle battle(Hero(kGroups + ", " + c.levelUp, c.held));
    battle.Begin();
    Pick(battle, c.grant);
    EXPECT_EQ(Cards(battle), c.expected) << c.levelUp << " holding " << c.held;
  }
}

TEST(LevelUp, ChanceDecidesOnlyAmongEqualWeights) {
  Battle battle(Hero(kGroups));
  battle.Begin();
  std::map<Names, int> seen;
  for (int i = 0; i < 100; ++i) {
    Pick(battle);
    ++seen[Cards(battle)];
    // No pick closes the choice without a new skill, so every round starts from the same hero.
    Choose(battle, {});
  }
  // With even odds, 100 rounds give 50 with a standard deviation of 5, so these bounds lie four
  // deviations out and a fair draw hardly ever misses them.
  const auto half = testing::AllOf(testing::Gt(30), testing::Lt(70));
  EXPECT_THAT(seen, ElementsAre(testing::Pair(Names{"A", "B", "C"}, half), testing::Pair(Names{"A", "B", "D"}, half)));
}

TEST(LevelUp, APickupThatLingersGrantsItsChoicesOnceAndInTurn) {
  Battle battle(Hero(kGroups + ", maxActiveCount: 1", "B"));
  battle.Begin();
  Pick(battle, "min: 2, max: 2, selection: 1, priorityToStyleIndex: 4", 1);
  battle.Step(10);
  const auto version = [&] { return battle.world.Get<LevelSkillVersion>(battle.hero()); };
  EXPECT_THAT(version(), FieldsAre(1, 0, 2, 4, 1, 0, testing::_));
  EXPECT_THAT(Cards(battle), ElementsAre("B2"));

  // Taking B2 uses up B's steps, and maxActiveCount keeps other groups out, so the second choice
  // has no cards.
  Choose(battle, {0});
  battle.Step();
  EXPECT_TRUE(battle.world.IsOn<LevelSkill>(battle.hero())) << "an empty choice still closes the sequence";
  EXPECT_THAT(version(), FieldsAre(1, 1, 2, 4, 1, 0, testing::_));
  EXPECT_THAT(Cards(battle), ElementsAre());

  Choose(battle, {});
  // Without held skills there would be cards to offer again, and two seconds outlast the pickup's
  // one, so a further grant would show.
  battle.world.Get<SkillActiveIndex>(battle.hero()).clear();
  battle.StepSeconds(2);
  EXPECT_FALSE(battle.world.IsOn<LevelSkill>(battle.hero()));
}

TEST(LevelUp, ACardAddsASkillOrReplacesOneAndResetsItsBullets) {
  Battle battle(Hero(kGroups + ", allowed: [{name: A, damageScale: 2}, B]", "A"));
  battle.Begin();
  Pick(battle);
  battle.world.Set(battle.hero(), ecs::Buffer<BulletStatus>{{9, 1, 1, 1}});
  // The cards are A2, A3 and B. Position 2 adds B, position 0 puts A2 in the place of A at index
  // 0, which is the answer, and 3 and -1 are out of range and ignored. A2 takes the scale of 2
  // allowed for A.
  EXPECT_THAT(Choose(battle, {2, 0, 3, -1}), ElementsAre(0));
  EXPECT_THAT(battle.world.Get<SkillActiveIndex>(battle.hero()), ElementsAre(FieldsAre(1, 2), FieldsAre(3, 1)));
  // The made-up status gives way to a fresh one for A2's shot: 3 is its times, and 12 the 10 that
  // Choose passes plus its startTime of 2.
  EXPECT_THAT(battle.world.Get<BulletStatus>(battle.hero()), ElementsAre(FieldsAre(0, 3, 0, 12)));
}

}  // namespace
}  // namespace Kestrova
