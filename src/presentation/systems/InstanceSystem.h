#pragma once

#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/systems/InstanceSingleton.h"

namespace Kestrova {

/// Notes which entities want a scene object and which are done with theirs, and spawns what the destroyed ones left
/// behind. It touches no scene object.
class InstanceSystemUnmanaged final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void SpawnLeftBehind(ecs::World& world);
  void RecordPrefabs();
  void GatherDisabled(ecs::World& world);
  void GatherDestroyed();
  void GatherRequests();

  InstanceSingleton& work_ = engine::Get<InstanceSingleton>();
  ecs::Query<CopyMatrixToTransformInstanceID, InstancePrefab> groupToEnable_;
  ecs::Query<CopyMatrixToTransformInstanceID, ecs::Present<Instance>, ecs::Disabled> groupToDisable_;
  ecs::Query<CopyMatrixToTransformInstanceID, ecs::None<ecs::Present<Instance>>, ecs::WithDisabled> groupToDestroy_;
  ecs::Query<ecs::LocalTransform, Instance> groupToCreate_;
};

/// Passes the gathered work on to the instance managers.
class InstanceSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void LeavePrefabsBehind(engine::Handle<engine::SceneObject> object);

  InstanceSingleton& work_ = engine::Get<InstanceSingleton>();
};

}  // namespace Kestrova
