#pragma once

#include "engine/ecs/System.h"
#include "level/components/LevelDefinition.h"
#include "level/components/LevelStatus.h"
#include "level/components/SpawnerSingleton.h"
#include "level/systems/LevelSpawners.h"

namespace Kestrova {

/// One level during one frame, as its conditions and results see it.
struct LevelStageContext {
  ecs::Context& frame;
  engine::Random& random;
  const LevelDefinition& definition;
  std::span<const LevelPrefab> prefabs;
  LevelStatus& status;
  glm::vec3& playerPosition;

  const LevelSpawners& spawners;
  const SpawnerSingleton& enemies;
  SpawnerLayerMaskOverride triggered;
  SpawnerTime& spawnerTime;
  /// As it read when the frame began; a result that sets it shows in the next.
  float spawnerClock;
};

}  // namespace Kestrova
