/*
 * Gives a stage option its two uses: Judge tests it as a condition, and Apply carries it out as a
 * result. Both switch on the same type, which decides whether the value is a threshold, a time, an
 * index or a mask of groups. Timers and checks for remaining enemies need more than one frame, so
 * they keep their progress in the memory entry that the caller passes in.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "level/systems/LevelStageContext.h"

namespace Kestrova {
namespace {

/// What a condition on remaining enemies remembers.
enum Sighting { kNeverSeen, kSeen, kAllGone };

/// Whether the enemies under a key are among those that a `PrefabRemaining` or `SpawnerEntityRemaining` option names.
bool Names(const LevelStageOption& option, const SpawnerEntity& key, const LevelStageContext& context) {
  const ecs::World& world = context.frame.world;
  const auto* data = world.Find<SpawnerDefinitionData>(key.spawner);
  // A key whose spawner cannot be found matches nothing, so its enemies neither hold up a
  // condition nor get destroyed by a result.
  if (!data || !engine::IsIndexOf(key.spawnerIndex, data->definition->spawners)) return false;

  const SpawnerDefinition::Spawner& spawner = data->definition->spawners[key.spawnerIndex];
  if (option.type == LevelStageOption::Type::SpawnerEntityRemaining) return spawner.layerMask.AreAnyIn(option.value);
  if (!engine::IsIndexOf(key.loaderIndex, spawner.loaderIndices)) return false;
  // The key's loader index takes two steps: it picks an entry of the spawner's loaderIndices, and
  // that entry's value picks the prefab in the entity's buffer. The option's own value must be a
  // valid index into the level's prefabs.
  const SpawnerPrefab& made = world.Get<SpawnerPrefab>(key.spawner)[spawner.loaderIndices[key.loaderIndex].value];
  return made.prefab == context.prefabs[option.value].reference;
}

// The keys are scanned again only when the enemies' version has changed; otherwise the remembered
// answer stands. Enemies must have been seen before they can be gone, so the condition does not
// hold ahead of the first spawn. It stops holding when a matching enemy turns up again.
bool AreAllGone(const LevelStageOption& option, const LevelStageContext& context, LevelStageConditionStatus& memory) {
  if (std::exchange(memory.version, context.enemies.version) != context.enemies.version) {
    if (std::ranges::any_of(context.enemies.entities.keys(), [&](auto& key) { return Names(option, key, context); })) {
      memory.value = kSeen;
    } else if (memory.value == kSeen) {
      memory.value = kAllGone;
    }
  }
  return memory.value == kAllGone;
}

/// Counts whole milliseconds toward the limit, which may be negative; what is left of a frame is dropped.
bool CountTo(int limit, float deltaTime, LevelStageConditionStatus& memory) {
  // A frame of 16.7 ms counts as 16, so a limit of 1000 takes 63 such frames.
  const std::int64_t milliseconds = engine::TruncateToInt(deltaTime * 1000);
  // A negative limit counts down from 0 through -16 and -32 until it is reached. Saturation keeps
  // a long wait from wrapping round.
  memory.value = engine::SaturateToInt(memory.value + (limit > 0 ? milliseconds : -milliseconds));
  return limit > 0 ? memory.value >= limit : memory.value <= limit;
}

/// They are not killed, and so leave neither loot nor rewards.
void DestroyEnemies(const LevelStageOption& option, const LevelStageContext& context) {
  // Destruction is deferred, so the enemy lists being walked here do not change under the loop.
  const ecs::Commands commands = context.frame.DeferredCommands();
  for (const SpawnerEntity& key : context.enemies.entities.keys()) {
    if (!Names(option, key, context)) continue;
    for (const ecs::Entity enemy : context.enemies.entities.Find(key)) commands.Destroy(enemy);
  }
}

}  // namespace

bool LevelStageOption::Judge(const LevelStageContext& context, LevelStageConditionStatus& memory) const {
  const LevelStatus& status = context.status;
  switch (type) {
    case Type::Value:
      return status.value >= value;
    case Type::Max:
      return status.max >= value;
    case Type::Exp:
      return status.exp >= value;
    case Type::ExpMax:
      return status.expMax >= value;
    // The stage must match exactly, while the counters above also hold beyond their value.
    case Type::Stage:
      return status.stage == value;
    case Type::Millisecond:
      return CountTo(value, context.frame.deltaTime, memory);
    case Type::PlayerArea:
      return context.definition.areas[value].Contains(context.playerPosition);
    // Including asks for all of the named groups and excluding for none of them. With a value of
    // 6, triggered groups of 7 satisfy the first, and 1 satisfies the second.
    case Type::SpawnerLayerMaskInclude:
      return SpawnerGroups(value).AreAllIn(context.triggered.value);
    case Type::SpawnerLayerMaskExclude:
      return !SpawnerGroups(value).AreAnyIn(context.triggered.value);
    case Type::SpawnerLayerMask:
      return context.spawners.IsDone(context.frame.world, value);
    case Type::SpawnerTime:
      return context.spawnerClock >= static_cast<float>(value);
    case Type::PrefabRemaining:
    case Type::SpawnerEntityRemaining:
      return AreAllGone(*this, context, memory);
  }
  return false;
}

void LevelStageOption::Apply(const LevelStageContext& context, LevelStageResultStatus& masks) const {
  LevelStatus& status = context.status;
  switch (type) {
    case Type::Value:
      status.value = value;
      break;
    case Type::Max:
      status.max = value;
      break;
    case Type::Exp:
      status.exp = value;
      break;
    case Type::ExpMax:
      status.expMax = value;
      break;
    case Type::Stage:
      // The count belongs to a stage, so it starts again even when the same stage is set.
      status.count = 0;
      status.stage = value;
      break;
    // Waiting has no effect to carry out, so this type matters only as a condition.
    case Type::Millisecond:
      break;
    case Type::PlayerArea:
      // This changes the caller's copy of the position, which later conditions of the same frame
      // already see.
      context.playerPosition = context.definition.areas[value].GetPosition(context.random);
      break;
    case Type::SpawnerLayerMaskInclude:
      masks.layerMaskInclude = value;
      break;
    case Type::SpawnerLayerMaskExclude:
      masks.layerMaskExclude = value;
      break;
    case Type::SpawnerLayerMask:
      context.spawners.Clear(context.frame.world, value);
      break;
    case Type::SpawnerTime:
      // The clock is kept as its starting time: at 100 seconds elapsed, a value of 30 stores 70,
      // so that it reads 30.
      context.spawnerTime.value = context.frame.elapsedTime - value;
      break;
    case Type::PrefabRemaining:
    case Type::SpawnerEntityRemaining:
      DestroyEnemies(*this, context);
      break;
  }
}

}  // namespace Kestrova
