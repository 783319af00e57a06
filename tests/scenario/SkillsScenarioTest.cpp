#include "character/components/FollowTarget.h"
#include "combat/authoring/BulletAuthoring.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "combat/components/SkillDefinition.h"
#include "engine/physics/character/CharacterBody.h"
#include "framework/NameHelper.h"
#include "level/components/LevelDefinition.h"
#include "level/hud/SkillManager.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The shipped hero stands in a ring of slimes that neither move nor die, placed in the world by hand, and holds the
/// skills that a test gives her. The level's stages and their waves are stopped.
class SkillsScenario : public testing::Test {
 protected:
  SkillsScenario() {
    ecs::World& world = game.world();
    EffectTarget::MakeInvincible(world, game.hero(), 1000);
    world.Remove<LevelDefinitionData>(world.SingletonEntity<LevelDefinitionData>());
    // The first stage's waves are already under way, and their enemies would walk in and hurt her.
    game.StopTheWaves();

    for (float degrees = 0; degrees < 360; degrees += 45) {
      const ecs::Entity slime =
          game.Spawn("enemies/slime", engine::FromEulerDegrees({0, degrees, 0}) * glm::vec3(0, 0, 2.5f));
      world.Get<EffectTarget>(slime).hp = 1'000'000;
      world.Get<physics::CharacterProperties>(slime).mass = 1000;
      world.Remove<FollowPlayer>(slime);
    }
  }

  template <class T>
  auto& OfHero() {
    return game.world().Get<T>(game.hero());
  }
  const SkillDefinition& skills() { return *OfHero<SkillDefinitionData>().definition; }
  const BulletDefinition& bullets() { return *OfHero<BulletDefinitionData>().definition; }

  void Hold(const std::vector<std::string>& names) {
    auto& held = OfHero<SkillActiveIndex>();
    held.clear();
    for (const std::string& name : names) held.push_back({Nerq::NameHelper::IndexOf(skills().skills, name), 1});
  }

  int DamageBy(std::string_view bullet) {
    int damage = 0;
    for (const int kind : BulletAuthoring::KindsNamed(bullets(), bullet)) {
      damage += OfHero<EffectDamageStatistic>()[kind].value;
    }
    return damage;
  }

  /// More than the single point of an egg that strikes an enemy and fails to burst.
  void AwaitDamageBy(const std::string& bullet) {
    const int enough = DamageBy(bullet) + 10;
    game.Await("damage by " + bullet, [&] { return DamageBy(bullet) >= enough; });
  }

  test::Scenario game;
};

TEST_F(SkillsScenario, EachHasACardAndHurtsEnemies) {
  OfHero<SkillRage>().value = 1000;
  for (const SkillDefinition::Skill& skill : skills().skills) {
    const auto card = SkillManager::TryGetAsset(skill.name);
    ASSERT_TRUE(card && card->value.sprite) << skill.name;

    // The boons act once as they are dealt, and the first step of each does nothing: see below.
    if (skill.bulletIndices.empty()) continue;
    const std::string& bullet = bullets().bullets[skills().bullets[skill.bulletIndices.front()].index].name;
    if (bullet.starts_with("mend") || bullet.starts_with("gale")) continue;
    Hold({skill.name});
    // A super weapon runs only while a springboard holds its bits open.
    OfHero<BulletLayerMask>().value = 1 | skill.layerMask;
    AwaitDamageBy(bullet);
  }
}

TEST_F(SkillsScenario, EachCardOfABoonActsOnceAsItIsDealt) {
  EffectTarget::MakeInvincible(game.world(), game.hero(), 0);
  // Looked up anew each time: a change of her skills may move her to another chunk.
  const auto hp = [&]() -> int& { return OfHero<EffectTarget>().hp; };
  for (const std::string skill : {"Mend2", "Mend3"}) {
    hp() = 50;
    Hold({skill});
    game.StepSeconds(1);
    EXPECT_EQ(hp(), 70) << skill << " heals her";
    game.StepSeconds(2);
    EXPECT_EQ(hp(), 70) << skill << " once";
  }
  for (const auto& [skill, bullet] : {std::pair{"Gale2", "gale"}, {"Gale3", "gale2"}}) {
    Hold({skill});
    game.StepSeconds(1);
    const int dealt = DamageBy(bullet);
    EXPECT_GT(dealt, 0) << skill << " throws the ring of slimes back";
    game.StepSeconds(2);
    EXPECT_EQ(DamageBy(bullet), dealt) << skill << " once";
  }
}

TEST_F(SkillsScenario, ShotsEarnTheRageThatPaysForFury) {
  game.Await("rage", [&] { return OfHero<SkillRage>().value >= 39; });
  EXPECT_EQ(DamageBy("shockwave"), 0);
  AwaitDamageBy("shockwave");
  EXPECT_LT(OfHero<SkillRage>().value, 39);
}

TEST_F(SkillsScenario, StormSkillsUnlockLightningByRank) {
  Hold({"Shot", "Blades"});
  game.StepSeconds(10);
  EXPECT_EQ(DamageBy("lightning"), 0);

  Hold({"Shot", "Blades", "Vortex"});
  AwaitDamageBy("lightning");
  EXPECT_EQ(DamageBy("thunderbolt"), 0);

  Hold({"Shot", "Blades", "Vortex", "Spread", "Missile"});
  AwaitDamageBy("thunderbolt");
}

}  // namespace
}  // namespace Kestrova
