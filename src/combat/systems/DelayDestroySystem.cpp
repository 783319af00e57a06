/*
 * Takes each DelayDestroy down by the frame time in parallel, and compares the FixedFrame count
 * with the last one seen to decide whether expired entities may go.
 */
#include "combat/systems/DelayDestroySystem.h"

#include <utility>

#include "combat/components/FixedFrame.h"
#include "combat/systems/Destruction.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

DelayDestroySystem::DelayDestroySystem() { Require<FixedFrame>(); }

void DelayDestroySystem::OnUpdate(ecs::Context& context) {
  const int frameCount = context.world.Singleton<const FixedFrame>().count;
  const bool hasStepped = std::exchange(fixedFrameCount_, frameCount) != frameCount;
  const ecs::Commands commands = context.DeferredCommands();

  delayed_.ParallelForEach([&](ecs::Entity entity, DelayDestroy& delay, CopyMatrixToTransformInstanceID* sceneObject) {
    const float left = delay.time - context.deltaTime;
    // Without a fixed step an expired time is stored and waits: 0.01 less 0.016 is kept as -0.006
    // for a later frame.
    if (left > 0 || !hasStepped) {
      delay.time = left;
      return;
    }
    if (sceneObject) sceneObject->isSendMessageOnDestroy = false;
    DestroyWithChildren(context.world, commands, 0, entity);
  });
}

}  // namespace Kestrova
