/*
 * Compares the order version of BulletDefinitionData with the last one seen, and on a change
 * gathers the bullets whose parent lacks that component.
 */
#include "combat/systems/BulletEntitySystem.h"

#include "combat/components/BulletDefinition.h"
#include "engine/ecs/Scratch.h"

namespace Kestrova {

void BulletEntitySystem::OnUpdate(ecs::Context& context) {
  const std::uint32_t version = context.world.OrderVersion<BulletDefinitionData>();
  if (std::exchange(version_, version) == version) return;

  // Destroying after ForEach leaves the query's storage untouched while it is walked.
  ecs::ScratchVector<ecs::Entity> orphans;
  bullets_.ForEach([&](ecs::Entity entity, const BulletEntity& bullet) {
    if (!context.world.Has<BulletDefinitionData>(bullet.parent)) orphans.push_back(entity);
  });
  context.world.Destroy(orphans);
}

}  // namespace Kestrova
