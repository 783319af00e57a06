/*
 * Blends the last two fixed poses for the current frame and writes the result straight into the
 * world matrix, leaving the local transform untouched.
 */
#include "engine/physics/systems/InterpolationSystem.h"

#include "engine/core/Time.h"

namespace engine::physics {

void InterpolationSystem::OnUpdate(ecs::Context& context) {
  // With a step of 0.02, a frame at 1.03 after the fixed time 1.02 gets the share 0.5.
  const float share = Clamp01((Time::now() - Time::fixedNow()) / Time::fixedStep());
  interpolated_.ParallelForEach([&](ecs::Entity entity, const Interpolation& interpolation,
                                    const ecs::LocalTransform& local, const ecs::Parent* parent,
                                    const ecs::PostTransformMatrix* post, ecs::LocalToWorld& matrix) {
    // Set in both directions, so an entity without a parent is switched on again.
    context.world.Switch<Interpolation>(entity, !parent);
    if (parent) return;
    const Pose pose = interpolation.Blend(local.pose(), share);
    matrix.value = ComposeMatrix(pose.position, pose.rotation, glm::vec3(local.scale));
    if (post) matrix.value *= post->value;
  });
}

}  // namespace engine::physics
