/*
 * Turns component changes on entities into scene objects created and destroyed, in two stages that
 * share one InstanceSingleton. The first stage fills its lists from queries, and the second
 * empties them through InstanceManager. What a destroyed object leaves behind goes back through
 * the shared loaders, for the first stage to spawn in a later update.
 */
#include "presentation/systems/InstanceSystem.h"

#include "combat/components/PrefabLoader.h"
#include "engine/ecs/World.h"
#include "presentation/instances/InstanceManager.h"

namespace Kestrova {

void InstanceSystemUnmanaged::OnUpdate(ecs::Context& context) {
  SpawnLeftBehind(context.world);
  // Must come before GatherDestroyed, which removes the component that this query matches on.
  RecordPrefabs();
  GatherDisabled(context.world);
  GatherDestroyed();
  GatherRequests();
}

void InstanceSystemUnmanaged::SpawnLeftBehind(ecs::World& world) {
  for (auto& [reference, poses] : work_.loaders) {
    if (poses.empty()) continue;
    const ecs::Entity prefab = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(reference);
    // The prefab has not loaded yet, so the poses stay for the next update to try again.
    if (!prefab) continue;
    for (const engine::Pose& pose : poses) world.Set(world.Instantiate(prefab), ecs::LocalTransform::At(pose));
    poses.clear();
  }
}

void InstanceSystemUnmanaged::RecordPrefabs() {
  groupToEnable_.ForEach([&](const CopyMatrixToTransformInstanceID& view, const ecs::Buffer<InstancePrefab>& prefabs) {
    std::ranges::copy(prefabs, std::back_inserter(work_.entityPrefabReferences[view.value]));
  });
  // Once switched off, the same buffer is not recorded a second time.
  groupToEnable_.SwitchAll<InstancePrefab>(false);
}

void InstanceSystemUnmanaged::GatherDisabled(ecs::World& world) {
  groupToDisable_.ForEach([&](ecs::Entity entity, const CopyMatrixToTransformInstanceID& view) {
    work_.idsToDisable.push_back(view.value);
    // Both are switched on again so that an entity enabled later is requested and recorded afresh.
    world.Switch<InstancePrefab>(entity, true);
    world.Switch<Instance>(entity, true);
  });
  groupToDisable_.RemoveFromAll<CopyMatrixToTransformInstanceID>();
}

void InstanceSystemUnmanaged::GatherDestroyed() {
  groupToDestroy_.ForEach([&](const CopyMatrixToTransformInstanceID& view) { work_.idsToDestroy.push_back(view); });
  groupToDestroy_.RemoveFromAll<CopyMatrixToTransformInstanceID>();
}

void InstanceSystemUnmanaged::GatherRequests() {
  groupToCreate_.ForEach(
      [&](ecs::Entity entity, const Instance& instance) { work_.entities[instance.name].push_back(entity); });
  groupToCreate_.SwitchAll<Instance>(false);
}

void InstanceSystem::OnUpdate(ecs::Context&) {
  for (const auto& object : work_.idsToDisable) {
    // A disabled entity leaves nothing behind, so its record is dropped unspawned.
    work_.entityPrefabReferences.erase(object);
    InstanceManager::Destroy(object, false);
  }
  work_.idsToDisable.clear();

  for (const auto& [isSendMessage, object] : work_.idsToDestroy) {
    // Has to precede Destroy, because the pose is read from the object.
    LeavePrefabsBehind(object);
    InstanceManager::Destroy(object, isSendMessage);
  }
  work_.idsToDestroy.clear();

  for (auto& [name, entities] : work_.entities) {
    if (!entities.empty()) InstanceManager::Instantiate(name, entities);
    entities.clear();
  }
}

void InstanceSystem::LeavePrefabsBehind(engine::Handle<engine::SceneObject> object) {
  // Taking the record out first means that it goes even when the object is already gone.
  const auto recorded = work_.entityPrefabReferences.extract(object);
  if (!recorded || !object) return;
  const engine::Pose pose{object->transform().position(), object->transform().rotation()};
  for (const InstancePrefab& prefab : recorded.mapped()) work_.loaders[prefab.reference].push_back(pose);
}

}  // namespace Kestrova
