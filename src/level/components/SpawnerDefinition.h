#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "level/components/Spawner.h"
#include "level/components/SpawnerAttribute.h"
#include "level/components/SpawnerGroups.h"

namespace Kestrova {

struct SpawnerContext;

/// A `Local` area moves with the hero.
enum class SpawnerSpace { World, Local };

/// The recipes by which enemies enter a level.
struct SpawnerDefinition {
  /// Where enemies appear, turned by some rotation between `from` and `to`.
  struct Area {
    static void Describe(engine::Type<Area>& type);

    SpawnerSpace space = SpawnerSpace::World;
    glm::quat from;
    glm::quat to;
    engine::Bounds aabb;
  };

  struct LoaderIndex {
    /// Into the SpawnerPrefab buffer.
    int value = 0;
    float chance = 1;
  };

  struct AreaIndex {
    /// Into `areas`; -1 makes the attempt fail.
    int value = -1;
    /// It is usable while all of these are active.
    SpawnerGroups layerMask;
    /// Into `attributes`; -1 leaves the enemy as its template has it.
    int attributeIndex = -1;
  };

  struct Spawner {
    bool IsWaveFull(const SpawnerStatus& status) const { return status.count >= countPerTime; }
    bool isEndless() const { return times < 1; }
    bool IsLastWave(const SpawnerStatus& status) const { return !isEndless() && status.times >= times - 1; }

    /// Its window on the spawner clock, which has no end unless one is set.
    float startTime = 0;
    float endTime = 0;
    /// Seconds between the spawns of a wave, and between waves.
    float interval = 0;
    float cooldown = 0;
    /// When set, it waits while the level has more spawned enemies than this.
    int maxCount = 0;
    /// The cooldown is cut short while fewer of its own enemies than this are alive.
    int maxCountToNextTime = 0;
    /// A full wave ends only when no more of its own enemies than this are alive.
    int minCountToNextTime = 0;
    int countPerTime = 1;
    /// The number of waves, unless it is endless.
    int times = 0;
    /// Placements to try for a free spot, at least one. When negative, the first is taken untested.
    int tryTimesPerArea = -1;
    /// It runs while all of these are active.
    SpawnerGroups layerMask;
    std::vector<LoaderIndex> loaderIndices;
    std::vector<AreaIndex> areaIndices;
  };

  /// One fixed step of all spawners.
  void Update(const SpawnerContext& context) const;
  /// One spawn attempt: looks for a place in an area of the key's spawner, and orders an enemy there at the strength
  /// that it has by now. False when no area is usable or no free spot was found.
  bool Apply(const SpawnerContext& context, const SpawnerEntity& key, ecs::Entity prefab) const;

  std::vector<Area> areas;
  std::vector<SpawnerAttribute> attributes;
  std::vector<Spawner> spawners;
};

/// Makes an entity the spawner entity.
struct SpawnerDefinitionData {
  std::shared_ptr<const SpawnerDefinition> definition;
};

}  // namespace Kestrova
