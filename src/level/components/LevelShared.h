#pragma once

#include "engine/core/FixedList.h"
#include "engine/core/FixedString.h"
#include "level/components/SpawnerAttribute.h"

// What the lobby hands to a level, each as `engine::Global<T>()`. They are written on the main thread before the level
// loads, and never cleared. A system takes its reference before it starts a job.

namespace Kestrova {

/// Where the level starts, and starts again after a restart.
struct LevelShared {
  int stage = 0;
  int exp = 0;
  int expMax = 0;
};

/// A skill that the hero starts with; its damage is scaled by 1 + `damageScale`.
struct LevelPlayerActiveSkill {
  engine::FixedString32 name;
  float damageScale = 0;
};

/// A skill group that the hero may draw cards from; its damage is scaled by 1 + `damageScale`.
struct LevelPlayerSkillGroup {
  engine::FixedString32 name;
  float damageScale = 0;
};

/// What the player's collection gives the hero.
struct LevelPlayerShared {
  int skillRage = 0;
  /// Attack: damage dealt is multiplied by 1 + this.
  float effectDamageScale = 0;
  /// Defence: damage taken is divided by 1 + this.
  float effectTargetDamageScale = 0;
  /// Hit points are multiplied by 1 + this.
  float effectTargetHPScale = 0;
  /// The whole part counts revivals, and the fraction is the chance of one more.
  float effectTargetRecovery = 0;
  /// The hero's scene object; empty keeps that of its template.
  engine::FixedString32 instanceName;
  engine::FixedList<LevelPlayerActiveSkill, 14> activeSkills;
  engine::FixedList<LevelPlayerSkillGroup, 14> skillGroups;
};

/// What applies to every spawner of the level.
struct SpawnerShared {
  /// Spawner groups that are always active.
  int layerMask = 0;
  SpawnerAttribute::Scale attribute;
};

}  // namespace Kestrova
