/*
 * Runs the motion code of ThirdPersonCharacterAspect over the characters in parallel, one pass to
 * step them and one to turn them. The systems keep nothing between updates except their queries;
 * what carries over lies in the components.
 */
#include "character/systems/CharacterSystems.h"

#include "character/motion/ThirdPersonCharacterAspect.h"

namespace Kestrova {

using StandTimes = ThirdPersonCharacterAspect::StandTimes;

void ThirdPersonCharacterPhysicsUpdateSystem::OnUpdate(ecs::Context& context) {
  characters_.ParallelForEach([&](ecs::Entity entity, ThirdPersonCharacterComponent& settings,
                                  ThirdPersonCharacterControl& control, StandTimes& standTimes,
                                  const ThirdPersionCharacterGravityFactor* gravityFactor) {
    // The aspect holds references to these components and to the context, so it lives just for
    // this one call.
    ThirdPersonCharacterAspect(context, entity, settings, control, standTimes, gravityFactor).PhysicsUpdate();
  });
}

void ThirdPersonCharacterVariableUpdateSystem::OnUpdate(ecs::Context& context) {
  characters_.ParallelForEach([&](ecs::LocalTransform& local, const physics::CharacterBody& body,
                                  const ThirdPersonCharacterComponent& settings,
                                  const ThirdPersonCharacterControl& control, StandTimes& standTimes,
                                  const ThirdPersonCharacterLookAt* lookAt) {
    // Only the rotation is handed over, so this pass cannot change a character's position.
    ThirdPersonCharacterAspect::VariableUpdate(context, local.rotation, body, settings, control, standTimes, lookAt);
  });
}

}  // namespace Kestrova
