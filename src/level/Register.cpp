/*
 * Plugs the level module into the engine. RegisterLevel installs the combat and HUD modules, then
 * registers the level's own components and places its systems in the frame. The order of the
 * systems comes from the phases and the First, Before and After constraints, so a system that
 * depends on another has to say so here.
 */
#include "level/Register.h"

#include "combat/Register.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"
#include "level/authoring/LevelAuthoring.h"
#include "level/authoring/LevelSkillAuthoring.h"
#include "level/authoring/SpawnerAuthoring.h"
#include "level/components/LevelObject.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelStatus.h"
#include "level/hud/Register.h"
#include "level/systems/LevelPlayerSystem.h"
#include "level/systems/LevelSkillPickableSystem.h"
#include "level/systems/LevelSystem.h"
#include "level/systems/LevelSystemManaged.h"
#include "level/systems/SpawnerRecountSystem.h"
#include "level/systems/SpawnerSystem.h"

namespace Kestrova {

// These two serve only as names in the constraints below, so a declaration is enough. It must stay
// in this namespace, or it would name another type.
class FollowPlayerSystem;
class PickableSystem;

namespace {

void RegisterLevelFlow() {
  engine::Global<SpawnerShared>();  // Jobs read it, and may not be the first to ask.

  auto& components = engine::Get<ecs::ComponentRegistry>();
  components.Add<LevelStatus, LevelAuthoring, LevelPlayerAuthoring, SpawnerAuthoring, SpawnerTriggerAuthoring>();
  components.Add<LevelObject, LevelSkillAuthoring, LevelSkillPickableAuthoring>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<LevelSystemManaged, ecs::InitializationPhase>().First().After<ecs::CommandPlaybackSystem>();
  schedule.Add<LevelPlayerSystem, ecs::InitializationPhase>().Before<FollowPlayerSystem>();
  schedule.Add<SpawnerRecountSystem, ecs::InitializationPhase>();
  schedule.Add<SpawnerSystem, ecs::AfterPhysicsPhase>();
  // No phase is given here; the two bounds keep it between the fixed steps and the transforms.
  schedule.Add<LevelSystem>().After<ecs::FixedStepPhase>().Before<ecs::TransformPhase>();
  schedule.Add<LevelSkillPickableSystem>().After<PickableSystem>();
}

}  // namespace

void RegisterLevel(engine::Engine& engine) {
  engine.Install(RegisterCombat);
  engine.Install(RegisterLevelHud);
  RegisterLevelFlow();
}

}  // namespace Kestrova
