#pragma once

#include "engine/core/FixedList.h"
#include "engine/core/FixedString.h"
#include "level/components/SpawnerAttribute.h"

// What the lobby decides before a level loads. Each record is held in `engine::Global`, is read again at every restart
// and is never cleared.
namespace Kestrova {

/// Where a run begins: all 0 for a new one.
struct LevelShared {
  int stage = 0;
  int exp = 0;
  int expMax = 0;
};

/// A skill that the hero starts with.
struct LevelPlayerActiveSkill {
  engine::FixedString32 name;
  /// A bonus, added to 1.
  float damageScale = 0;
};

/// A skill group from which the hero is offered cards.
using LevelPlayerSkillGroup = LevelPlayerActiveSkill;

/// The hero's bonuses. A name that is too long, or a skill too many, is logged and left out.
struct LevelPlayerShared {
  static constexpr int kMostSkills = 14;
  using Skills = engine::FixedList<LevelPlayerActiveSkill, kMostSkills>;

  void SetInstanceName(std::string_view name);
  void AddActiveSkill(std::string_view name, float damageScale);
  void AddSkillGroup(std::string_view name, float damageScale);

  int skillRage = 0;
  /// Attack: it deals 1 + this times the damage.
  float effectDamageScale = 0;
  /// Defence: the damage that it takes is divided by 1 + this.
  float effectTargetDamageScale = 0;
  /// The share by which its hit points grow.
  float effectTargetHPScale = 0;
  /// The whole part is the number of revivals. A fraction becomes the chance that each of them succeeds.
  float effectTargetRecovery = 0;
  /// The scene object to ask for; empty keeps the template's.
  engine::FixedString32 instanceName;
  Skills activeSkills;
  engine::FixedList<LevelPlayerSkillGroup, kMostSkills> skillGroups;
};

/// What the lobby does to the enemies.
struct SpawnerShared {
  /// Spawner groups that are active unless a stage excludes them.
  int layerMask = 0;
  SpawnerAttribute::Scale attribute;
};

}  // namespace Kestrova
