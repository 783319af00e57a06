#pragma once

#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace Kestrova {

/// The groups of the triggers that are touched in this step.
struct SpawnerLayerMaskOverride {
  int value = 0;
};

/// The groups that the stage tracks switch on.
struct SpawnerLayerMaskInclude {
  int value = 0;
};

/// The groups that the stage tracks switch off, whoever switches them on.
struct SpawnerLayerMaskExclude {
  int value = 0;
};

/// The groups that are active while no trigger is touched. A level has one, on its spawner entity.
struct SpawnerLayerMask {
  /// The active groups, the lobby's included.
  int Get(SpawnerLayerMaskOverride triggered, SpawnerLayerMaskInclude include, SpawnerLayerMaskExclude exclude) const;

  int value = 0;
};

/// The spawner clock.
struct SpawnerTime {
  float SecondsAt(double elapsedTime) const { return static_cast<float>(elapsedTime - value); }

  /// The world time at which it reads 0.
  double value = 0;
};

/// An enemy's template.
struct SpawnerPrefab {
  ecs::TemplateRef prefab;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The waves of one spawner. The buffer is empty until the first step with a hero, and then has one for each.
struct SpawnerStatus {
  /// Spawns of the current wave.
  int count = 0;
  /// The current wave, from 0.
  int times = 0;
  /// The world time until which it waits.
  double cooldown = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The enemies that one spawner has ordered in this frame, and that the recount has therefore not seen.
struct SpawnerEntityCount {
  int value = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// While its volume is touched, these groups stand in for the SpawnerLayerMask.
struct SpawnerTrigger {
  int layerMask = 0;
};

/// On every spawned enemy: where it came from.
struct SpawnerEntity {
  ecs::Entity spawner;
  int spawnerIndex = 0;
  int loaderIndex = 0;

  auto operator<=>(const SpawnerEntity&) const = default;
};

}  // namespace Kestrova
