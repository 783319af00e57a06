/*
 * Merges the masks of the touched triggers into one override, then runs each spawner entity's
 * definition with a context built for it. Trigger has to come before Collect, which reads that
 * override. Spawner chunks run in parallel, so new enemies go through deferred commands.
 */
#include "level/systems/SpawnerSystem.h"

#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/Atomic.h"
#include "engine/ecs/Transforms.h"
#include "level/systems/SpawnerContext.h"

namespace Kestrova {

SpawnerSystem::SpawnerSystem() {
  Require<SpawnerLayerMask, SpawnerLayerMaskOverride, SpawnerTime, SpawnerSingleton, ThirdPersonPlayer>();
}

void SpawnerSystem::OnUpdate(ecs::Context& context) {
  Trigger(context.world.Singleton<SpawnerLayerMaskOverride>());
  Collect(context);
}

void SpawnerSystem::Trigger(SpawnerLayerMaskOverride& triggered) const {
  // Cleared first, so that a trigger counts only in steps in which it is touched. The masks 1 and
  // 4 together give 5, and the atomic OR loses neither when two threads write at once.
  triggered = {};
  touchedTriggers_.ParallelForEach(
      [&](const SpawnerTrigger& trigger) { ecs::AtomicOr(triggered.value, trigger.layerMask); });
}

void SpawnerSystem::Collect(ecs::Context& context) const {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const auto* transform = world.Find<const ecs::LocalTransform>(hero);
  // Without a hero that has a transform no spawner takes its turn, and their states stay as they
  // are.
  if (!transform) return;

  const ecs::Commands commands = context.DeferredCommands();
  const float clock = world.Singleton<const SpawnerTime>().SecondsAt(context.elapsedTime);
  SpawnerSingleton& enemies = world.Singleton<SpawnerSingleton>();
  spawners_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    // Each chunk has a generator of its own, so threads share none; mixing in the time gives the
    // same chunk a different seed as time goes on.
    auto random = engine::Random::FromIndex(chunk.index() ^ engine::FoldBits(context.elapsedTime));
    chunk.ForEach([&](ecs::Entity entity, const SpawnerDefinitionData& data, const SpawnerLayerMask& base,
                      const SpawnerLayerMaskOverride& triggered, const SpawnerLayerMaskInclude& include,
                      const SpawnerLayerMaskExclude& exclude, ecs::Buffer<SpawnerStatus>& states,
                      ecs::Buffer<SpawnerEntityCount>& ordered) {
      data.definition->Update({.world = world,
                               .commands = commands,
                               .random = random,
                               .time = context.elapsedTime,
                               .clock = clock,
                               .playerPosition = transform->position,
                               .enemies = enemies,
                               .entity = entity,
                               .layerMask = base.Get(triggered, include, exclude),
                               .states = states,
                               .ordered = ordered});
    });
  });
}

}  // namespace Kestrova
