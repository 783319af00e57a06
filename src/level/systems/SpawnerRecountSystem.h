#pragma once

#include "engine/ecs/System.h"
#include "level/components/Spawner.h"

namespace Kestrova {

/// Keeps the SpawnerSingleton, which it rebuilds only in a frame after spawned enemies came or went.
class SpawnerRecountSystem final : public ecs::System {
 public:
  SpawnerRecountSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<SpawnerEntity, ecs::WithDisabled> enemies_;
  ecs::Query<SpawnerEntityCount> spawners_;
};

}  // namespace Kestrova
