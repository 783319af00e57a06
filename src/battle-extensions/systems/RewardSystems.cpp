#include "battle-extensions/systems/RewardSystems.h"

#include "battle-extensions/hud/Register.h"
#include "battle-extensions/systems/DPSSystem.h"
#include "battle-extensions/systems/DamageNumberSystem.h"
#include "battle-extensions/systems/GoldMoveSystem.h"
#include "battle-extensions/views/MiniParticalDamageShowInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Phases.h"
#include "engine/ecs/Schedule.h"

namespace Kestrova {

void AddRewardSystems(engine::Engine& engine) {
  engine.Install(RegisterBattleExtensionsHud);
  engine.types().Add<MiniParticalDamageShowInstance>();

  auto& components = engine::Get<ecs::ComponentRegistry>();
  components.Add<MiniGoldMoveEnemyComponent, MiniGoldMoveEnemyPrefabRences, MiniGoldMoveManagerComponent>();
  components.Add<MiniGoldMoveStyleComponent, MiniGoldMoveStyleDataComponent>();
  components.Add<MiniParticalDamageShowComponent, MiniEntityDamageNumComponent, MiniEntityDamageNumPrefabRences>();
  components.Add<Mini_DPSComponent, Mini_NewDPSAuthoring>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<MiniGoldMoveManagerSystem>().After<ecs::TransformPhase>();
  schedule.Add<MiniEntityDamageSystem>().After<ecs::TransformPhase>();
  schedule.Add<Mini_DPSSystem>();

  ISettlementSource::instance() = &engine::Global<DamageStatisticsSource>();
}

}  // namespace Kestrova
