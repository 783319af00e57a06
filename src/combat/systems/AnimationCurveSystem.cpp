#include "combat/systems/AnimationCurveSystem.h"

#include "engine/ecs/World.h"

namespace Kestrova {
namespace {

/// Changes a transform, in its own frame, as `from` changed into `to`.
void AddChange(ecs::LocalTransform& transform, const ecs::LocalTransform& from, const ecs::LocalTransform& to) {
  const engine::Pose change = from.pose().Inverse() * to.pose();
  transform.position += transform.rotation * change.position * (transform.scale / from.scale);
  transform.rotation = glm::normalize(transform.rotation * change.rotation);
  transform.scale *= to.scale / from.scale;
}

}  // namespace

void AnimationCurveSystem::OnUpdate(ecs::Context& context) {
  animated_.ParallelForEach([&](ecs::Entity entity, const AnimationCurveTransform& curves,
                                ecs::LocalTransform& transform, AnimationCurveMotion* motion) {
    if (!motion) {
      curves.Evaluate(context.world, entity, transform);
      return;
    }
    // What has no curve keeps its last value here, or else the motion from elsewhere would be added a second time.
    const ecs::LocalTransform last = motion->localTransform;
    if (curves.Evaluate(context.world, entity, motion->localTransform))
      AddChange(transform, last, motion->localTransform);
  });
}

}  // namespace Kestrova
