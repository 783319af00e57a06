#pragma once

#include "level/components/SpawnerDefinition.h"
#include "level/systems/SpawnerContext.h"

namespace Kestrova {

/// Looks for a place in one of the areas of the key's spawner, and orders an enemy there at the strength that it has by
/// now. False when no area is usable or no free spot was found.
bool AttemptSpawn(const SpawnerDefinition& definition, const SpawnerContext& context, const SpawnerEntity& key,
                  ecs::Entity prefab);

}  // namespace Kestrova
