/*
 * Plugs the presentation layer into the engine. The entry point first installs the audio, host,
 * framework UI and combat registrations, then adds the instance singleton and factory, and last
 * hands over the component types, the entity authorings and the systems. Systems that share a
 * phase are ordered only by the constraints given beside them, so the sequence of the calls should
 * not be relied on in their place.
 */
#include "presentation/Register.h"

#include "combat/Register.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Register.h"
#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"
#include "engine/host/Register.h"
#include "framework/ComponentManager.h"
#include "framework/ui/Register.h"
#include "presentation/activators/TimeActivator.h"
#include "presentation/authoring/InstanceAuthoring.h"
#include "presentation/authoring/MessageAuthoring.h"
#include "presentation/components/GroundShadow.h"
#include "presentation/events/AnimatorEventReceiver.h"
#include "presentation/events/AttributeEventReceiver.h"
#include "presentation/events/FeedbackReceivers.h"
#include "presentation/events/MessageEventReceiver.h"
#include "presentation/events/NumberEventReceiver.h"
#include "presentation/input/JoystickAnimatorController.h"
#include "presentation/instances/InstanceManagerFactory.h"
#include "presentation/players/PlayerController.h"
#include "presentation/players/PlayerEvents.h"
#include "presentation/players/PlayerMarkers.h"
#include "presentation/systems/CopyMatrixToTransformSystem.h"
#include "presentation/systems/GroundShadowSystem.h"
#include "presentation/systems/InstanceSystem.h"
#include "presentation/systems/MessageSystem.h"
#include "presentation/timeline/PlayableDirectorController.h"
#include "presentation/timeline/TimelineBinder.h"

namespace Kestrova {
namespace {

void AddTypes(engine::TypeRegistry& types) {
  types.Add<Parameters, AnimatorParameters, MessageEvent>();
  types.Add<InstanceManager, AttributeManager, AttributeStyle>();
  types.Add<AnimatorEventReceiver, AnimatorComponentEventReceiver, AxisEventReceiver, AttributeEventReceiver>();
  types.Add<AudioEventReceiver, VibrateEventReceiver, TimeScaleEventReceiver>();
  types.Add<MessageEventReceiver, NumberEventReceiver, TMPEventReceiver>();
  // A template instantiation goes in under an explicit name, while the other types here pass none.
  types.Add<Nerq::ComponentManager<engine::Animator>>("AnimatorManager");
  types.Add<PlayerController, PlayerEvents, JoystickAnimatorController>();
  types.Add<PlayerPosition, PlayerRotation, PlayerLookAt, PlayerCircle, PlayerArrow>();
  types.Add<TimeActivatorController, HierarchyActivator, RandomActivator>();
  types.Add<TimelineManager, TimelineBinder, PlayableDirectorController>();
}

void AddSystems(ecs::Schedule& schedule) {
  // Runs ahead of the command playback, so what that playback adds is not yet there when messages
  // are handled in the same pass.
  schedule.Add<MessageSystem, ecs::InitializationPhase>().First().Before<ecs::CommandPlaybackSystem>();
  schedule.Add<InstanceSystemUnmanaged, ecs::InitializationPhase>();
  // Both instance systems share a phase, and this constraint is what puts the unmanaged one first.
  schedule.Add<InstanceSystem, ecs::InitializationPhase>().After<InstanceSystemUnmanaged>();
  // This system and the next wait for WorldMatrixSystem, so that they run after the pass has
  // brought the world matrices up to date.
  schedule.Add<CopyMatrixToTransformSystem, ecs::TransformPhase>().Last().Late().After<ecs::WorldMatrixSystem>();
  schedule.Add<GroundShadowSystem, ecs::TransformPhase>().Last().After<ecs::WorldMatrixSystem>();
}

}  // namespace

void RegisterPresentation(engine::Engine& engine) {
  engine.Install(engine::RegisterAudio);
  engine.Install(engine::RegisterHost);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterCombat);

  engine.Add<InstanceSingleton>();
  // The update callback below captures this reference, so the factory must stay at its address for
  // as long as the callback can run.
  auto& factory = engine.Add<InstanceManager::Factory>();
  engine.OnStage(engine::Stage::Update, [&factory] { factory.Update(); });

  AddTypes(engine.types());
  // The component registry and the schedule come from engine::Get and not from the parameter, so
  // both must be reachable when this is called.
  engine::Get<ecs::ComponentRegistry>().Add<InstanceAuthoring, MessageAuthoring, AttributeAuthoring, GroundShadow>();
  AddSystems(engine::Get<ecs::Schedule>());
}

}  // namespace Kestrova
