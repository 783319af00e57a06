/*
 * Registers the component types of the motion features and then places their systems in the
 * schedule. No system runs here: the call only records types and ordering rules. Systems added
 * without a phase argument take the schedule's default, while the others name a phase, and some
 * also name a neighbour or another phase to run before or after.
 */
#include "battle-extensions/systems/MotionSystems.h"

#include "battle-extensions/systems/BoundSystem.h"
#include "battle-extensions/systems/BuffSystems.h"
#include "battle-extensions/systems/CreateSkillPrefabsSystem.h"
#include "battle-extensions/systems/DelayTimeSystem.h"
#include "battle-extensions/systems/FacingSystems.h"
#include "battle-extensions/systems/FallingSystems.h"
#include "battle-extensions/systems/FlightSystems.h"
#include "battle-extensions/systems/LockSystems.h"
#include "battle-extensions/systems/StateMessageSystems.h"
#include "battle-extensions/systems/WindowSystems.h"
#include "engine/ecs/Phases.h"

namespace Kestrova {

// Declared by name alone, since they serve only as ordering keys in After and Before below; their
// headers are not needed for that.
class AntigravitySystem;
class EffectSystem;
class LookAtSystem;
class PickableSystem;

void AddMotionSystems(ecs::ComponentRegistry& components, ecs::Schedule& schedule) {
  components.Add<Mini_PickupBuffComponent, Mini_BuffAuthoring, Mini_CreateSkillPrefabsComponent>();
  components.Add<Mini_CreateSkillPrefabsBuffer, Mini_AntigravityComponent, Mini_BuildToHoverTimeComponent>();
  components.Add<Mini_SetParentSpeedComponent, Mini_FallingAccelerationComponent>();
  components.Add<Mini_Skill_FallingAccelerationIComponent, MiniBoundReadOnlyComponent, Mini_DelayTimeAuthoring>();
  components.Add<Mini_LockEnemyAuthoring, Mini_LockEnemyStaticAuthoring, Mini_LockLineAuthoring>();
  components.Add<Mini_LockLineStaticAuthoring, Mini_LockPlayerComponent, Mini_LockPlayerTargetAuthoring>();
  components.Add<Mini_LookAtTargetComponent, Mini_LookAtTargetFlagComponent, Mini_LookAtCameraAuthoring>();
  components.Add<Mini_DontLookAtTargetComponent, MiniDuckInSkyComponent, MiniPlayerStateComponent>();
  components.Add<Mini_SetParentAnimationComponent, Mini_InvincibleAuthoring, MiniDashComponent>();
  components.Add<Mini_DestroyOnGroundComponent>();

  // Both buff systems run once PickableSystem is done in the same update; no order is set between
  // the two.
  schedule.Add<Mini_PickupBuffSystem>().After<PickableSystem>();
  schedule.Add<Mini_BuffSystem>().After<PickableSystem>();
  schedule.Add<Mini_CreateSkillPrefabsSystem>();
  schedule.Add<Mini_BuildToHoverTimeSystem>();
  schedule.Add<Mini_DelayTimeSystem>();
  schedule.Add<Mini_LockPlayerSystem>();
  schedule.Add<Mini_LookAtTargetSystem>();
  schedule.Add<MiniDuckInSkySystem>();
  schedule.Add<MiniPlayerStateSystem>();
  schedule.Add<Mini_SetParentAnimationSystem>();
  schedule.Add<Mini_InvincibleSystem>();
  schedule.Add<MiniDashSystem>();
  schedule.Add<Mini_DestroyOnGroundSystem>();

  // Belongs to the phase after physics but must finish before character physics starts.
  schedule.Add<Mini_LookAtCameraSystem, ecs::AfterPhysicsPhase>().Before<ecs::CharacterPhysicsPhase>();
  schedule.Add<Mini_FallingAccelerationSystem, ecs::CharacterPhysicsPhase>().First().After<AntigravitySystem>();
  schedule.Add<Mini_DontLookAtTargetSystem, ecs::AfterPhysicsPhase>().After<LookAtSystem>();
  schedule.Add<Mini_LockEnemySystem, ecs::AfterPhysicsPhase>();
  schedule.Add<Mini_LockLineSystem, ecs::AfterPhysicsPhase>();

  // The next two share the end of the transform phase and must both precede EffectSystem; their
  // order between themselves is left open.
  schedule.Add<Mini_AntigravitySystem, ecs::TransformPhase>().Last().Before<EffectSystem>();
  schedule.Add<Mini_SetParentSpeedSystem, ecs::TransformPhase>().Last().Before<EffectSystem>();
  // Tied to Mini_AntigravitySystem only, so its place relative to EffectSystem is not fixed here.
  // MiniBoundSystem then waits for the whole transform phase, and so for all three.
  schedule.Add<Mini_Skill_FallingAccelerationSystem, ecs::TransformPhase>().Last().After<Mini_AntigravitySystem>();
  schedule.Add<MiniBoundSystem>().After<ecs::TransformPhase>();
}

}  // namespace Kestrova
