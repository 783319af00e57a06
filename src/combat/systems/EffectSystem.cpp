/*
 * Runs one effect update for the fixed steps that have passed since the last one. Queued drops are
 * spawned first; hits are collected before damage is applied, so a contact can cost hit points in
 * the same update. WakeLanded precedes the second Run so that landed targets are settled in it
 * too.
 */
#include "combat/systems/EffectSystem.h"

#include <utility>

#include "character/components/MainCamera.h"
#include "combat/components/FixedFrame.h"

namespace Kestrova {

EffectSystem::EffectSystem() { Require<FixedFrame>(); }

void EffectSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const FixedFrame fixed = world.Singleton<const FixedFrame>();
  if (fixed.count <= frameCount_) return;

  // Several steps are handled as one: from count 10 to 12 at 0.02 seconds gives a deltaTime of
  // 0.04.
  const int steps = fixed.count - std::exchange(frameCount_, fixed.count);
  const auto* camera = world.FindSingleton<const MainCameraTransform>();
  const EffectFrame frame{.world = world,
                          .commands = context.DeferredCommands(),
                          .damageInstances = damageInstances_,
                          .time = context.elapsedTime,
                          .previousTime = std::exchange(time_, context.elapsedTime),
                          .deltaTime = fixed.deltaTime * steps,
                          .inverseCameraRotation = camera ? glm::inverse(camera->value.rotation) : glm::quat()};
  frame.Instantiate();
  application_.WakeLanded(world);
  collection_.Run(frame);
  application_.Run(frame, fixed.count);
}

}  // namespace Kestrova
