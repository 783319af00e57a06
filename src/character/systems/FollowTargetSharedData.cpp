/*
 * Replaces a follower's velocity with one that covers the way to its next point in exactly one
 * step, either by copying its parent's movement or by walking a Bezier curve. Parents come first,
 * so a path overrides a parent's velocity. A new rider is also placed on its parent.
 */
#include "character/systems/FollowTargetSharedData.h"

#include "character/motion/BezierUtility.h"

namespace Kestrova {
namespace {

/// Sets the velocity that makes the move in one step. False, and no change, when there is no way to go.
bool AimAlong(FollowTargetVelocity& velocity, glm::vec3 move, float deltaTime) {
  if (!engine::IsSet(engine::LengthSquared(move))) return false;
  const float distance = glm::length(move);
  // A parent that moved 0.5 in a step of 0.02 gives a speed of 25.
  velocity.value = distance / deltaTime;
  velocity.direction = move / distance;
  return true;
}

}  // namespace

template <class Followers>
void FollowTargetSharedData<Followers>::Update(const ecs::Context& context) {
  // A step without time would divide by zero in AimAlong.
  if (!engine::IsSet(context.deltaTime)) return;
  ComputeParents(context);
  ApplyBeziers(context);
}

template <class Followers>
void FollowTargetSharedData<Followers>::ComputeParents(const ecs::Context& context) {
  const ecs::World& world = context.world;
  riders_.ParallelForEach([&](ecs::Entity rider, const FollowTargetParent& parent, FollowTargetParentMotion& motion,
                              FollowTargetVelocity& velocity) {
    const bool isPlaced = motion.version != FollowTargetParentMotion::kUnplaced;
    // A chase outranks the parent once the rider is placed. The version noted for the rider then
    // falls behind, which is how the first pass after the chase is recognised.
    if (!world.Has<ecs::LocalTransform>(parent.entity) || (isPlaced && world.IsOn<FollowTarget>(rider))) return;

    const glm::mat4 matrix = ecs::ComputeLocalToWorld(world, parent.entity);
    if (!isPlaced) {
      placements_.Push({rider, ecs::LocalTransform::FromMatrix(matrix)});
      velocity.value = 0;
    } else if (motion.version == velocity.version) {
      // After a chase the versions differ for one pass, because the remembered matrix is old.
      if (!AimAlong(velocity, matrix[3] - motion.matrix[3], context.deltaTime)) velocity.value = 0;
    }
    motion = {velocity.version, matrix};
  });
  for (const auto& [rider, transform] : placements_.Drain()) context.world.Set(rider, transform);
}

template <class Followers>
void FollowTargetSharedData<Followers>::ApplyBeziers(const ecs::Context& context) {
  paths_.ParallelForEach([&](ecs::Entity entity, const ecs::LocalTransform& local,
                             const ecs::Buffer<BezierControlPoint>& points, const BezierSpeed& speed,
                             BezierDistance& progress, FollowTargetVelocity& velocity) {
    // A new follower would set off toward the origin.
    if (!velocity.isTargetKnown && context.world.IsOn<FollowTarget>(entity)) return;

    // Progress 0 marks a path that has yet to begin, so the pose is taken here and then held as
    // the start.
    if (!engine::IsSet(progress.value)) progress.motion = local.pose();
    progress.value = engine::Clamp01(progress.value + speed.value * context.deltaTime);
    // The curve runs from the origin of the start pose to the target as it is now, so it bends
    // along when the target moves.
    const glm::vec3 end = progress.motion.InverseTransformPoint(velocity.target);
    const glm::vec3 point = progress.motion.TransformPoint(BezierUtility::Calculate(progress.value, {}, end, points));
    AimAlong(velocity, point - local.position, context.deltaTime);
  });
}

// The members are defined in this file, so a new kind of follower must be instantiated here too.
template class FollowTargetSharedData<FixedStepFollowers>;
template class FollowTargetSharedData<FrameFollowers>;

}  // namespace Kestrova
