/*
 * Creates the FixedFrame and the physics StepSettings at construction, then stores the step length
 * and raises the count at each update, which lets other systems notice new steps.
 */
#include "combat/systems/FixedFrameSystem.h"

#include "combat/components/FixedFrame.h"
#include "engine/ecs/World.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {

FixedFrameSystem::FixedFrameSystem() {
  world().Create(FixedFrame{});
  world().Create(physics::StepSettings{.solverIterations = 1});
  Require<FixedFrame>();
}

void FixedFrameSystem::OnUpdate(ecs::Context& context) {
  FixedFrame& frame = context.world.Singleton<FixedFrame>();
  frame.deltaTime = context.deltaTime;
  ++frame.count;
}

}  // namespace Kestrova
