#pragma once

#include "engine/ecs/Commands.h"
#include "engine/ecs/World.h"

namespace Kestrova {

/// Records the destruction of an entity under `sortKey`, and of each level below it under the next lower key.
void DestroyWithChildren(const ecs::World& world, const ecs::Commands& commands, int sortKey, ecs::Entity entity);

/// Sets the entity's DelayDestroy, or records adding one. A parallel job may do so only for the entity it is visiting.
void DestroyAfter(ecs::World& world, const ecs::Commands& commands, ecs::Entity entity, float seconds);

}  // namespace Kestrova
