/*
 * Registers the reward features: first the particle view's type with the engine, then the
 * component types, then the systems that work on them. Last, it publishes the source of the
 * settlement's damage statistics.
 */
#include "battle-extensions/systems/RewardSystems.h"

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

void AddRewardSystems(engine::Engine& engine, ecs::ComponentRegistry& components, ecs::Schedule& schedule) {
  engine.types().Add<MiniParticalDamageShowInstance>();

  components.Add<MiniGoldMoveEnemyComponent, MiniGoldMoveEnemyPrefabRences, MiniGoldMoveManagerComponent>();
  components.Add<MiniGoldMoveStyleComponent, MiniGoldMoveStyleDataComponent>();
  components.Add<MiniParticalDamageShowComponent, MiniEntityDamageNumComponent, MiniEntityDamageNumPrefabRences>();
  components.Add<Mini_DPSComponent, Mini_NewDPSAuthoring>();

  schedule.Add<MiniGoldMoveManagerSystem>().After<ecs::TransformPhase>();
  schedule.Add<MiniEntityDamageSystem>().After<ecs::TransformPhase>();
  schedule.Add<Mini_DPSSystem>();

  // Stores a plain pointer to the engine-wide DamageStatisticsSource object, replacing whatever
  // source was set before. Code that reads the settlement source through the interface gets this
  // object from then on.
  ISettlementSource::instance() = &engine::Global<DamageStatisticsSource>();
}

}  // namespace Kestrova
