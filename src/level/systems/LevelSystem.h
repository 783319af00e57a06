#pragma once

#include "engine/ecs/System.h"
#include "level/components/LevelDefinition.h"
#include "level/components/LevelStatus.h"
#include "level/systems/LevelSpawners.h"

namespace Kestrova {

/// Moves each stage track by at most one stage a frame, for as long as the hero lives.
class LevelSystem final : public ecs::System {
 public:
  LevelSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<LevelDefinitionData, LevelStatus, LevelStage> levels_;
  LevelSpawners spawners_;
};

}  // namespace Kestrova
