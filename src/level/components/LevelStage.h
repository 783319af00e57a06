#pragma once

#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace engine::ecs {
class World;
}

namespace Kestrova {

/// A stage track: a small state machine over the stages of the LevelDefinition.
struct LevelStage {
  /// Puts a level's tracks on their default stages, with those stages' masks and nothing remembered.
  static void ResetTracks(ecs::World& world, ecs::Entity level);

  /// Its stage. Any value that is no stage's index parks the track.
  int value = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// What a condition remembers. The buffer holds a block for each track, with the conditions of all its candidates.
struct LevelStageConditionStatus {
  std::uint32_t version = 0;
  int value = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The spawner groups that a track's last results switched on and off.
struct LevelStageResultStatus {
  /// Gives the spawner entity, if there is one, the masks of all tracks together.
  static void Publish(ecs::World& world, const ecs::Buffer<LevelStageResultStatus>& tracks);

  int layerMaskInclude = 0;
  int layerMaskExclude = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A template that a `PrefabRemaining` option names.
struct LevelPrefab {
  ecs::TemplateRef reference;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
