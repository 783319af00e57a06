/*
 * Copies a granted start into the global values that the battle reads. Both overloads end in
 * `Share`, which writes the spawner and level values first and sets the hero's effects, name and
 * skills only after the test for a refusal. A fresh start hands it an empty saved run, a continue
 * the stored one.
 */
#include "startup/lobby/LevelValues.h"

#include "engine/core/Engine.h"
#include "level/components/LevelShared.h"

namespace Kestrova {
namespace {

// Attributes of one type add up: 0.5 and 0.25 give 0.75. An absent list gives 0.
float SumOf(const IUserData::Property& hero, UserAttributeType type) {
  float sum = 0;
  if (!hero.attributes) return sum;
  for (const UserAttributeData& attribute : *hero.attributes) {
    if (attribute.type == type) sum += attribute.value;
  }
  return sum;
}

void ShareSkills(const IUserData::Property& hero, LevelPlayerShared& player) {
  // The player value is global, so skills of an earlier start would otherwise stay beside the new
  // ones.
  player.activeSkills.clear();
  player.skillGroups.clear();
  if (!hero.skills) return;
  for (const IUserData::Skill& skill : *hero.skills) {
    if (skill.type == UserSkillType::Group) {
      player.AddSkillGroup(skill.name, skill.damage);
    } else {
      player.AddActiveSkill(skill.name, skill.damage);
    }
  }
}

bool Share(int stage, const SpawnerAttribute::Scale& enemies, const IUserData::Property& hero,
           const IUserData::StageCache& savedRun) {
  engine::Global<SpawnerShared>() = {.layerMask = hero.spawnerLayerMask, .attribute = enemies};
  engine::Global<LevelShared>() = {.stage = stage, .exp = savedRun.exp, .expMax = savedRun.expMax};
  auto& player = engine::Global<LevelPlayerShared>();
  player.skillRage = savedRun.rage;
  // Either list is enough; the start counts as refused when both are absent.
  if (!hero.skills && !hero.attributes) return false;

  player.effectTargetHPScale = SumOf(hero, UserAttributeType::Hp);
  player.effectDamageScale = SumOf(hero, UserAttributeType::Attack);
  player.effectTargetDamageScale = SumOf(hero, UserAttributeType::Defence);
  player.effectTargetRecovery = SumOf(hero, UserAttributeType::Recovery);
  player.SetInstanceName(hero.name);
  ShareSkills(hero, player);
  return true;
}

}  // namespace

bool ShareLevelValues(const IUserData::LevelProperty& property) {
  return Share(property.stage, property.spawnerAttribute, property.value, {});
}

bool ShareLevelValues(const IUserData::StageProperty& property) {
  // The test comes first, so a refused continue returns before `Share` overwrites anything.
  return property.cache.skills && Share(property.stage, property.spawnerAttribute, property.value, property.cache);
}

}  // namespace Kestrova
