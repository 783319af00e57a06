/*
 * Adds physics to the engine: its modules, its component types and the systems that run in the
 * phases of the schedule.
 */
#include "engine/physics/Register.h"

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Register.h"
#include "engine/ecs/Schedule.h"
#include "engine/physics/authoring/BodyAuthoring.h"
#include "engine/physics/collision/LayerNames.h"
#include "engine/physics/systems/CharacterSystems.h"
#include "engine/physics/systems/InterpolationSystem.h"
#include "engine/physics/systems/SimulationSystem.h"

namespace engine {

void RegisterPhysics(Engine& engine) {
  using namespace physics;
  // Comes first, because the component registry and the schedule are fetched below.
  engine.Install(RegisterEcs);
  engine.Add<CollisionWorld>();
  engine.Add<ContactEvents>();
  engine.types().Add<LayerNames>();
  Get<ecs::ComponentRegistry>().Add<BodyAuthoring, CharacterProperties, MovingPlatform>();

  auto& schedule = Get<ecs::Schedule>();
  schedule.Add<SimulationSystem, ecs::PhysicsPhase>().First();
  // Both systems ask to be first in this phase, so `After` settles their order: platforms follow
  // the simulation.
  schedule.Add<MovingPlatformSystem, ecs::PhysicsPhase>().First().After<SimulationSystem>();
  schedule.Add<DeferredImpulseSystem, ecs::CharacterPhysicsPhase>().Last();
  schedule.Add<InterpolationSystem, ecs::TransformPhase>().First().After<ecs::ParentSystem>();
}

}  // namespace engine
