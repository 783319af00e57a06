/*
 * Starts a level's tracks over and hands the spawner entity the union of their masks.
 */
#include "level/components/LevelStage.h"

#include "engine/ecs/World.h"
#include "level/components/LevelDefinition.h"
#include "level/components/Spawner.h"

namespace Kestrova {

void LevelStage::ResetTracks(ecs::World& world, ecs::Entity level) {
  auto& masks = world.Get<LevelStageResultStatus>(level);
  world.Get<const LevelDefinitionData>(level).definition->StartTracks(world.Get<LevelStage>(level), masks);
  world.Get<LevelStageConditionStatus>(level).clear();
  // Has to follow StartTracks, which has just rewritten the masks that this reads.
  LevelStageResultStatus::Publish(world, masks);
}

void LevelStageResultStatus::Publish(ecs::World& world, const ecs::Buffer<LevelStageResultStatus>& tracks) {
  SpawnerLayerMaskInclude include;
  SpawnerLayerMaskExclude exclude;
  for (const LevelStageResultStatus& track : tracks) {
    include.value |= track.layerMaskInclude;
    exclude.value |= track.layerMaskExclude;
  }
  // Overwrites rather than adds, so the groups of earlier results go away: tracks with 1 and 4
  // publish 5, and no tracks publish 0.
  if (auto* published = world.FindSingleton<SpawnerLayerMaskInclude>()) *published = include;
  if (auto* published = world.FindSingleton<SpawnerLayerMaskExclude>()) *published = exclude;
}

}  // namespace Kestrova
