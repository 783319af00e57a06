#pragma once

#include "engine/ecs/ParallelQueue.h"
#include "level/components/Spawner.h"

namespace Kestrova {

/// The spawned enemies that existed when the frame began, disabled ones too.
struct SpawnerSingleton {
  /// Changes whenever `entities` is rebuilt.
  std::uint32_t version = 0;
  /// Also counts those ordered since. Spawners read it and add to it atomically.
  int instanceCount = 0;
  ecs::ParallelMultiMap<SpawnerEntity, ecs::Entity> entities;
};

}  // namespace Kestrova
