#include "presentation/systems/CopyMatrixToTransformSystem.h"

#include "presentation/instances/InstanceManager.h"

namespace Kestrova {

void CopyMatrixToTransformSystem::Move::Apply() const { object->transform().SetPose(pose.position, pose.rotation); }

void CopyMatrixToTransformSystem::OnUpdate(ecs::Context&) {
  group_.ParallelForEach([&](const CopyMatrixToTransformInstanceID& view, const ecs::LocalToWorld& localToWorld) {
    if (!view.value) return;
    const Move move{view.value.get(), localToWorld.pose()};

    // An object that a timeline has taken from its manager may lie below one that another worker is moving.
    const engine::SceneObject* parent = move.object->parent();
    if (parent && parent->Get<InstanceManager>()) {
      move.Apply();
    } else {
      borrowed_.Push(move);
    }
  });
  for (const Move& move : borrowed_.Drain()) move.Apply();
}

}  // namespace Kestrova
