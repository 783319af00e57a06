/*
 * Records entity destruction for deferred playback, either at once for a whole subtree or later
 * through a DelayDestroy timer.
 */
#include "combat/systems/Destruction.h"

#include "combat/components/Delays.h"
#include "engine/ecs/Hierarchy.h"

namespace Kestrova {

void DestroyWithChildren(const ecs::World& world, const ecs::Commands& commands, int sortKey, ecs::Entity entity) {
  // With a sortKey of 0, the entity gets 0, its children -1 and their children -2.
  ecs::VisitChildrenFirst(world, entity,
                          [&](ecs::Entity member, int depth) { commands.WithKey(sortKey - depth).Destroy(member); });
}

void DestroyAfter(ecs::World& world, const ecs::Commands& commands, ecs::Entity entity, float seconds) {
  if (DelayDestroy* delay = world.Find<DelayDestroy>(entity)) {
    delay->time = seconds;
  } else {
    commands.Add(entity, DelayDestroy{seconds});
  }
}

}  // namespace Kestrova
