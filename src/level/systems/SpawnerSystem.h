#pragma once

#include "combat/components/SimulationEvent.h"
#include "engine/ecs/System.h"
#include "level/components/SpawnerDefinition.h"

namespace Kestrova {

/// In each fixed step, gathers the touched triggers and gives every spawner its turn.
class SpawnerSystem final : public ecs::System {
 public:
  SpawnerSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  void Trigger(SpawnerLayerMaskOverride& triggered) const;
  void Collect(ecs::Context& context) const;

  ecs::Query<SpawnerTrigger, SimulationEvent> touchedTriggers_;
  ecs::Query<SpawnerDefinitionData, SpawnerStatus> spawners_;
};

}  // namespace Kestrova
