#pragma once

#include <memory>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "level/components/LevelStage.h"

namespace Kestrova {

struct LevelStageContext;

/// A condition for entering a stage, or a result of leaving one. docs/content/levels.md says what each type means.
struct LevelStageOption {
  enum class Type {
    Value,
    SpawnerLayerMaskInclude,
    SpawnerLayerMaskExclude,
    PrefabRemaining,
    PlayerArea,
    Millisecond,
    Max,
    SpawnerEntityRemaining,
    ExpMax,
    Exp,
    Stage,
    SpawnerTime,
    SpawnerLayerMask
  };

  bool Judge(const LevelStageContext& context, LevelStageConditionStatus& memory) const;
  void Apply(const LevelStageContext& context, LevelStageResultStatus& masks) const;

  Type type = Type::Value;
  /// A number, spawner groups, or an index into the areas or the LevelPrefab buffer.
  int value = 0;
};

/// The stages through which a level's tracks move.
struct LevelDefinition {
  /// How a track begins.
  struct DefaultStage {
    int index = 0;
    int layerMaskInclude = 0;
    int layerMaskExclude = 0;
  };

  /// When a stage becomes a candidate, starts one of its conditions from what a former candidate remembered.
  struct StageConditionInheritance {
    engine::FixedString128 stageName;
    int previousConditionIndex = 0;
    int currentConditionIndex = 0;
    float scale = 1;
  };

  struct Stage {
    /// Also the name of its panel on the HUD.
    engine::FixedString128 name;
    /// Applied when a track leaves it.
    std::vector<LevelStageOption> results;
    /// All must hold for a track to enter it.
    std::vector<LevelStageOption> conditions;
    std::vector<StageConditionInheritance> conditionInheritances;
    /// The candidates, the preferred one first.
    std::vector<int> nextStageIndies;
  };

  struct Area {
    bool Contains(glm::vec3 point) const { return aabb.Contains(point); }
    glm::vec3 GetPosition(engine::Random& random) const { return random.NextPoint(aabb.min, aabb.max); }

    engine::Bounds aabb;
  };

  /// Makes one track of each default stage.
  void StartTracks(ecs::Buffer<LevelStage>& tracks, ecs::Buffer<LevelStageResultStatus>& masks) const;

  std::vector<DefaultStage> defaultStages;
  std::vector<Stage> stages;
  std::vector<Area> areas;
};

/// Makes an entity the level. It always has LevelStatus, LevelStage and the two status buffers beside it.
struct LevelDefinitionData {
  std::shared_ptr<const LevelDefinition> definition;
};

}  // namespace Kestrova
