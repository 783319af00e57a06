/*
 * Carries motion between characters and the bodies around them: one system records how platforms
 * moved, the other applies queued pushes to velocities. Both look bodies up in the CollisionWorld
 * as it was last filled.
 */
#include "engine/physics/systems/CharacterSystems.h"

#include "engine/core/Engine.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/dynamics/Motion.h"

namespace engine::physics {

void MovingPlatformSystem::OnUpdate(ecs::Context&) {
  platforms_.ForEach([](ecs::Entity entity, MovingPlatform& platform) {
    const Body* body = Get<CollisionWorld>().FindBody(entity);
    const std::optional<Pose> pose = body && !body->collider.empty() ? std::optional(body->pose) : std::nullopt;
    // Without a pose from both steps there is no movement to pass on, so a platform that has just
    // appeared carries nobody along.
    const bool hasMoved = pose && platform.pose && pose != platform.pose;
    platform = {hasMoved ? *pose * platform.pose->Inverse() : Pose(), pose};
  });
}

void DeferredImpulseSystem::OnUpdate(ecs::Context& context) {
  pushers_.ForEach([&](ecs::Buffer<DeferredImpulse>& impulses) {
    for (const auto& [entity, impulse, point] : impulses) {
      const Body* body = Get<CollisionWorld>().FindBody(entity);
      if (!body || !context.world.Has<Velocity>(entity)) continue;
      Motion motion = Motion::Of(context.world, *body);
      motion.ApplyImpulse(impulse, point);
      // Stored after each impulse, so that the next one for the same body builds on it.
      context.world.Get<Velocity>(entity) = motion.ToVelocity(body->pose.rotation);
    }
    impulses.clear();
  });
}

}  // namespace engine::physics
