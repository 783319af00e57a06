/*
 * Walks the spawners that share a group with a mask, either to test whether they have finished or
 * to reset their progress. Both work on a cached list of entities, so Refresh has to run before
 * them.
 */
#include "level/systems/LevelSpawners.h"

namespace Kestrova {

void LevelSpawners::Refresh() {
  const std::uint32_t version = group_.OrderVersion();
  if (std::exchange(version_, version) != version) entities_ = group_.Entities();
}

bool LevelSpawners::IsDone(ecs::World& world, int layerMask) const {
  // A mask that matches no spawner leaves this true, so an empty selection counts as done.
  bool isDone = true;
  ForEach(world, layerMask, [&](const SpawnerDefinition::Spawner& spawner, SpawnerStatus* status) {
    isDone &= status && spawner.IsWaveFull(*status) && (spawner.isEndless() || spawner.IsLastWave(*status));
  });
  return isDone;
}

void LevelSpawners::Clear(ecs::World& world, int layerMask) const {
  ForEach(world, layerMask, [](const SpawnerDefinition::Spawner&, SpawnerStatus* status) {
    // Only entries that exist are reset; a spawner without one has no progress to lose.
    if (status) *status = {};
  });
}

void LevelSpawners::ForEach(ecs::World& world, int layerMask, Visitor visit) const {
  for (const ecs::Entity entity : entities_) {
    const auto& spawners = world.Get<const SpawnerDefinitionData>(entity).definition->spawners;
    auto& states = world.Get<SpawnerStatus>(entity);
    for (std::size_t i = 0; i < spawners.size(); ++i) {
      if (spawners[i].layerMask.AreAnyIn(layerMask)) visit(spawners[i], i < states.size() ? &states[i] : nullptr);
    }
  }
}

}  // namespace Kestrova
