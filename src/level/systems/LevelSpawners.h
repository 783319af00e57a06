#pragma once

#include "engine/ecs/Query.h"
#include "level/components/SpawnerDefinition.h"

namespace Kestrova {

/// The spawners of all spawner entities, as stages address them: by any of their groups.
class LevelSpawners {
 public:
  /// Lists the spawner entities again if any came or went.
  void Refresh();

  /// Whether each has a full wave, which must be its last unless it is endless. One that has not run yet is not done.
  bool IsDone(ecs::World& world, int layerMask) const;
  /// Makes each start again from its first wave.
  void Clear(ecs::World& world, int layerMask) const;

 private:
  /// The status is null for a spawner that has not run yet.
  using Visitor = engine::FunctionRef<void(const SpawnerDefinition::Spawner&, SpawnerStatus*)>;
  void ForEach(ecs::World& world, int layerMask, Visitor visit) const;

  ecs::Query<SpawnerDefinitionData, SpawnerStatus> group_;
  std::uint32_t version_ = 0;
  std::vector<ecs::Entity> entities_;
};

}  // namespace Kestrova
