#pragma once

#include "engine/core/Random.h"
#include "engine/ecs/Commands.h"
#include "engine/ecs/World.h"
#include "level/components/SpawnerSingleton.h"

namespace Kestrova {

/// One spawner entity during one fixed step, as its spawners see it.
struct SpawnerContext {
  const ecs::World& world;
  const ecs::Commands& commands;
  engine::Random& random;
  double time;
  /// The spawner clock.
  float clock;
  glm::vec3 playerPosition;
  SpawnerSingleton& enemies;

  ecs::Entity entity;
  /// The active groups.
  int layerMask;
  ecs::Buffer<SpawnerStatus>& states;
  ecs::Buffer<SpawnerEntityCount>& ordered;
};

}  // namespace Kestrova
