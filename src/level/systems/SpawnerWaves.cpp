#include "combat/components/PrefabLoader.h"
#include "engine/ecs/Atomic.h"
#include "level/components/SpawnerDefinition.h"
#include "level/systems/SpawnerContext.h"

namespace Kestrova {
namespace {

using engine::IsSet;

/// The turn of one spawner in one fixed step.
class SpawnerTurn {
 public:
  SpawnerTurn(const SpawnerDefinition& definition, const SpawnerContext& context, int index)
      : definition_(definition),
        context_(context),
        spawner_(definition.spawners[index]),
        status_(context.states[index]),
        ordered_(context.ordered[index].value),
        key_{context.entity, index} {}

  void Run() {
    if (!IsActive() || !DrawPrefab()) return;
    while (!IsWaiting() && (spawner_.IsWaveFull(status_) ? StartNextWave() : SpawnOne())) {
    }
  }

 private:
  bool IsActive() const {
    return spawner_.layerMask.AreAllIn(context_.layerMask) && spawner_.startTime <= context_.clock &&
           (!IsSet(spawner_.endTime) || context_.clock <= spawner_.endTime);
  }

  /// All spawns of a turn are of one template. False when the chances leave the turn empty, or while it loads.
  bool DrawPrefab() {
    float drawn = context_.random.NextFloat();
    for (const SpawnerDefinition::LoaderIndex& loader : spawner_.loaderIndices) {
      if (loader.chance >= drawn) {
        const SpawnerPrefab& entry = context_.world.Get<SpawnerPrefab>(context_.entity)[loader.value];
        prefab_ = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(entry.prefab);
        return bool(prefab_);
      }
      drawn -= loader.chance;
      ++key_.loaderIndex;
    }
    return false;
  }

  /// Of the enemies that are already there, only those of the drawn template count.
  int AliveCount() const { return std::ssize(context_.enemies.entities.Find(key_)) + ordered_; }

  bool IsWaiting() const {
    return status_.cooldown >= context_.time && (status_.count != 0 || AliveCount() >= spawner_.maxCountToNextTime);
  }

  /// This and the next answer whether the turn goes on.
  bool SpawnOne() {
    int& total = context_.enemies.instanceCount;
    if (spawner_.maxCount > 0 && ecs::AtomicLoad(total) > spawner_.maxCount) return false;

    const bool isSpawned = definition_.Apply(context_, key_, prefab_);
    if (isSpawned) {
      ecs::AtomicAdd(total, 1);
      ++ordered_;
    }
    // A failure costs an interval where there is one, and otherwise its place in the wave.
    if (IsSet(spawner_.interval)) status_.cooldown = context_.time + spawner_.interval;
    if (isSpawned || !IsSet(spawner_.interval)) ++status_.count;
    return isSpawned;
  }

  bool StartNextWave() {
    // Empty waves without end would follow one another for ever.
    if (spawner_.isEndless() && spawner_.countPerTime < 1) return false;
    if (spawner_.IsLastWave(status_) || AliveCount() > spawner_.minCountToNextTime) return false;
    status_ = {.times = engine::SaturateToInt(status_.times + std::int64_t{1}),
               .cooldown = context_.time + spawner_.cooldown};
    return true;
  }

  const SpawnerDefinition& definition_;
  const SpawnerContext& context_;
  const SpawnerDefinition::Spawner& spawner_;
  SpawnerStatus& status_;
  int& ordered_;
  SpawnerEntity key_;
  ecs::Entity prefab_;
};

}  // namespace

void SpawnerDefinition::Update(const SpawnerContext& context) const {
  context.states.resize(spawners.size());
  context.ordered.resize(spawners.size());
  for (int index = 0; index < std::ssize(spawners); ++index) SpawnerTurn(*this, context, index).Run();
}

}  // namespace Kestrova
