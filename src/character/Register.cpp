/*
 * Makes the character module known to the engine: its scene behaviours, its components and the
 * order in which its systems run. RegisterCharacter first installs the physics and UI modules,
 * then fills the component registry and the schedule. Within a frame the schedule leads from
 * player input through the fixed physics steps to the character's variable update, the orbit
 * camera, the transforms and last the main camera.
 */
#include "character/Register.h"

#include "character/authoring/CameraAuthoring.h"
#include "character/authoring/CharacterAuthoring.h"
#include "character/authoring/FollowTargetAuthoring.h"
#include "character/authoring/LocatorAuthoring.h"
#include "character/camera/MainGameObjectCamera.h"
#include "character/input/Joystick.h"
#include "character/systems/AntigravitySystem.h"
#include "character/systems/CharacterSystems.h"
#include "character/systems/FollowSystems.h"
#include "character/systems/LocalTransformToParentSystem.h"
#include "character/systems/LocatorSystem.h"
#include "character/systems/LookAtSystem.h"
#include "character/systems/MainCameraSystem.h"
#include "character/systems/OrbitCameraSystems.h"
#include "character/systems/PlayerSystems.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"
#include "engine/physics/Register.h"
#include "engine/ui/Register.h"

namespace Kestrova {

// A declaration is enough, since the type serves below just as a name to order against.
class AnimationCurveSystem;

namespace {

// Companions such as ThirdPersonCharacterControl are not listed; the Bake of a listed type adds
// them.
void AddComponents(ecs::ComponentRegistry& components) {
  components.Add<ThirdPersonCharacterComponent, ThirdPersonCharacterLookAt, PhysicsGravityFactorAuthoring>();
  components.Add<CharacterFrictionSurface, ThirdPersonPlayer, Antigravity, LocalTransformToParent>();
  components.Add<MainEntityCameraAuthoring, CameraTargetAuthoring, OrbitCameraAuthoring, OrbitCameraControl>();
  components.Add<FollowTargetAuthoring, FollowPlayer, FollowTargetUp, FollowTargetParent, BezierAuthoring>();
  components.Add<LookAt, LookAtTarget, LookAtAndFollow, LocatorAuthoring, LocatorTime>();
}

// Order between systems holds only where it is stated, by phase, First, Last, Before or After. The
// three initialization systems, for example, have none among themselves.
void AddSystems(ecs::Schedule& schedule) {
  schedule.Add<ThirdPersonPlayerInputsSystem, ecs::InitializationPhase>();
  schedule.Add<FollowPlayerSystem, ecs::InitializationPhase>();
  schedule.Add<LocalTransformToParentInitSystem, ecs::InitializationPhase>();
  schedule.Add<LocalTransformToParentSystem>().First().After<AnimationCurveSystem>();

  schedule.Add<FollowTargetSystem, ecs::FixedStepPhase>().First();
  // Both systems ask to be first in the step, so the explicit After settles which leads: targets
  // are followed before the player's control is applied.
  schedule.Add<ThirdPersonPlayerFixedStepControlSystem, ecs::FixedStepPhase>().First().After<FollowTargetSystem>();
  // Sits between the physics results and the character's own physics, so the character step sees
  // what was looked up in the same step.
  schedule.Add<LookAtSystem, ecs::AfterPhysicsPhase>().Before<ecs::CharacterPhysicsPhase>();
  schedule.Add<AntigravitySystem, ecs::CharacterPhysicsPhase>().First();
  schedule.Add<ThirdPersonCharacterPhysicsUpdateSystem, ecs::CharacterPhysicsPhase>();
  schedule.Add<FixedTickSystem, ecs::FixedStepPhase>().Last();

  schedule.Add<ThirdPersonPlayerVariableStepControlSystem>().After<ecs::FixedStepPhase>();
  schedule.Add<ThirdPersonCharacterVariableUpdateSystem>().After<ThirdPersonPlayerVariableStepControlSystem>();
  // Bounded on both sides: the character has finished its variable update, and local transforms
  // written here still enter this frame's world matrices.
  schedule.Add<OrbitCameraSimulationSystem>()
      .After<ThirdPersonCharacterVariableUpdateSystem>()
      .Before<ecs::TransformPhase>();
  // These two come after WorldMatrixSystem, so the matrices they find are this frame's and not the
  // last one's.
  schedule.Add<FollowTargetTransformSystem, ecs::TransformPhase>().Last().After<ecs::WorldMatrixSystem>();
  schedule.Add<LocatorSystem, ecs::TransformPhase>().Last().After<ecs::WorldMatrixSystem>();
  // Follows the whole transform phase, and thereby the two systems above, while the main camera
  // waits for the presentation phase.
  schedule.Add<OrbitCameraLateUpdateSystem>().After<ecs::TransformPhase>();
  schedule.Add<MainCameraSystem, ecs::PresentationPhase>();
}

}  // namespace

void RegisterCharacter(engine::Engine& engine) {
  engine.Install(engine::RegisterPhysics);
  engine.Install(engine::RegisterUi);
  engine.types().Add<Joystick, MainGameObjectCamera>();
  AddComponents(engine::Get<ecs::ComponentRegistry>());
  AddSystems(engine::Get<ecs::Schedule>());
}

}  // namespace Kestrova
