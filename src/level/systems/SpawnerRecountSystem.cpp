/*
 * Clears the spawners' counts of ordered enemies in each update, and rebuilds the total and the
 * lookup of enemies by key only when the query's order version has changed; the constructor
 * creates the singleton that both live in.
 */
#include "level/systems/SpawnerRecountSystem.h"

#include "level/components/SpawnerSingleton.h"

namespace Kestrova {

SpawnerRecountSystem::SpawnerRecountSystem() { world().Create(SpawnerSingleton()); }

void SpawnerRecountSystem::OnUpdate(ecs::Context& context) {
  spawners_.ForEach([](ecs::Buffer<SpawnerEntityCount>& ordered) { ordered.clear(); });

  SpawnerSingleton& singleton = context.world.Singleton<SpawnerSingleton>();
  const std::uint32_t version = enemies_.OrderVersion();
  if (std::exchange(singleton.version, version) == version) return;
  singleton.instanceCount = enemies_.Count();
  enemies_.ForEach([&](ecs::Entity enemy, const SpawnerEntity& key) { singleton.entities.Add(key, enemy); });
  singleton.entities.Publish();
}

}  // namespace Kestrova
