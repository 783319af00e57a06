/*
 * Sets up combat in an engine: it installs physics, adds the prefab loader, registers components
 * and schedules the systems. The schedule entries hold the execution order, first by phase and
 * then by First, Last, Before and After within or between phases.
 */
#include "combat/Register.h"

#include "combat/authoring/AnimationCurveAuthoring.h"
#include "combat/authoring/BulletAuthoring.h"
#include "combat/authoring/EffectAuthoring.h"
#include "combat/authoring/EffectTargetAuthoring.h"
#include "combat/authoring/PickableAuthoring.h"
#include "combat/authoring/SimulationEventAuthoring.h"
#include "combat/authoring/SkillAuthoring.h"
#include "combat/authoring/SuctionAuthoring.h"
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "combat/systems/AnimationCurveSystem.h"
#include "combat/systems/AnimationCurveUpdateSystem.h"
#include "combat/systems/BulletEntitySystem.h"
#include "combat/systems/BulletSystem.h"
#include "combat/systems/DelayDestroySystem.h"
#include "combat/systems/DropToDamageSystem.h"
#include "combat/systems/EffectSystem.h"
#include "combat/systems/FixedFrameSystem.h"
#include "combat/systems/PickableSystem.h"
#include "combat/systems/PrefabLoaderSystem.h"
#include "combat/systems/SimulationEventSystem.h"
#include "combat/systems/SkillKeySystem.h"
#include "combat/systems/SkillSystem.h"
#include "combat/systems/SuctionSystem.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Phases.h"
#include "engine/ecs/Schedule.h"
#include "engine/physics/Register.h"

namespace Kestrova {

// A forward declaration is enough, since the type serves only as an ordering constraint here.
class CopyMatrixToTransformSystem;

void RegisterCombat(engine::Engine& engine) {
  engine.Install(engine::RegisterPhysics);
  engine.Add<PrefabLoader>();

  auto& components = engine::Get<ecs::ComponentRegistry>();
  // Runtime components such as DelayDestroy are registered directly, beside authoring types such
  // as BulletAuthoring, whose Bake produces other components.
  components.Add<BulletLayerMask, DelayDestroy, EffectDamage, EffectDamageParent>();
  components.Add<EffectTargetDamageScale, EffectTargetLevel>();
  components.Add<AnimationCurveAuthoring, AnimationCurveTransformAuthoring, EffectAuthoring, EffectTargetAuthoring>();
  components.Add<PickableAuthoring, SimulationEventAuthoring, SuctionAuthoring, SuctionTargetAuthoring>();
  components.Add<BulletAuthoring, BulletEntityManagedAuthoring, SkillAuthoring, SkillCooldownScale, SkillRage>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<PrefabLoaderSystem, ecs::StreamingPhase>().Before<ecs::TemplateLoadingSystem>();
  schedule.Add<BulletEntitySystem, ecs::InitializationPhase>();
  // This and SkillSystem both ask to be first among the systems added without a phase, ahead of
  // SkillKeySystem, DelayDestroySystem and PickableSystem. Neither names the other, so code in one
  // should not count on the other having run.
  schedule.Add<AnimationCurveSystem>().First();
  schedule.Add<SkillSystem>().First();
  schedule.Add<FixedFrameSystem, ecs::FixedStepPhase>();
  // Being done before AfterPhysicsPhase means that BulletSystem and DropToDamageSystem, which run
  // in that phase, come after the simulation events of the same step.
  schedule.Add<SimulationEventSystem, ecs::PhysicsPhase>().Before<ecs::AfterPhysicsPhase>();
  // Waiting for character physics lets bullets work with characters where this step has moved
  // them, not where they stood before.
  schedule.Add<BulletSystem, ecs::AfterPhysicsPhase>().After<ecs::CharacterPhysicsPhase>();
  schedule.Add<DropToDamageSystem, ecs::AfterPhysicsPhase>();
  schedule.Add<SkillKeySystem>();
  schedule.Add<DelayDestroySystem>();
  schedule.Add<PickableSystem>();
  schedule.Add<SuctionSystem, ecs::TransformPhase>();
  schedule.Add<AnimationCurveUpdateSystem, ecs::TransformPhase>().Last();
  // Last alone would not settle the order against AnimationCurveUpdateSystem, which asks for the
  // same. The explicit After puts effects behind both the curves and the world matrices, and
  // Before keeps them ahead of the copy to transforms.
  schedule.Add<EffectSystem, ecs::TransformPhase>()
      .Last()
      .After<ecs::WorldMatrixSystem, AnimationCurveUpdateSystem>()
      .Before<CopyMatrixToTransformSystem>();
}

}  // namespace Kestrova
