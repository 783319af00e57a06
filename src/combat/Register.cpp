#include "combat/Register.h"

#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "combat/systems/FixedFrameSystem.h"
#include "combat/systems/PrefabLoaderSystem.h"
#include "combat/systems/SimulationEventSystem.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Phases.h"
#include "engine/ecs/Schedule.h"
#include "engine/physics/Register.h"

namespace Kestrova {

void RegisterCombat(engine::Engine& engine) {
  engine.Install(engine::RegisterPhysics);
  engine.Add<PrefabLoader>();

  auto& components = engine::Get<ecs::ComponentRegistry>();
  components.Add<BulletLayerMask, DelayDestroy, EffectDamage, EffectDamageParent>();
  components.Add<EffectTargetDamageScale, EffectTargetLevel>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<PrefabLoaderSystem, ecs::StreamingPhase>().Before<ecs::TemplateLoadingSystem>();
  schedule.Add<FixedFrameSystem, ecs::FixedStepPhase>();
  schedule.Add<SimulationEventSystem, ecs::PhysicsPhase>().Before<ecs::AfterPhysicsPhase>();
}

}  // namespace Kestrova
