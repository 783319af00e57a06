#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

/// The module in which InstanceSystemUnmanaged gathers a frame's comings and goings for InstanceSystem.
struct InstanceSingleton {
  std::vector<engine::Handle<engine::SceneObject>> idsToDisable;
  std::vector<CopyMatrixToTransformInstanceID> idsToDestroy;

  /// Those that ask for a scene object, by template name. The lists are emptied and kept.
  std::map<engine::FixedString32, std::vector<ecs::Entity>> entities;

  /// What each scene object will leave behind; its entity's buffer is gone by then.
  std::unordered_map<engine::Handle<engine::SceneObject>, ecs::Buffer<InstancePrefab>> entityPrefabReferences;

  /// Where each template is to be spawned once it has loaded.
  std::map<ecs::TemplateRef, std::vector<engine::Pose>> loaders;
};

}  // namespace Kestrova
