#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace engine {
class SceneObject;
}

namespace Kestrova {

/// While switched on, asks for a scene object made from the named template.
struct Instance {
  engine::FixedString32 name;

  static constexpr auto kKind = ecs::kToggle;
};

/// An entity template to spawn where the scene object stands when its entity is destroyed. The toggle is on until the
/// entries have been recorded for the current scene object.
struct InstancePrefab {
  ecs::TemplateRef reference;

  static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;
};

/// Present while an entity has a scene object.
struct CopyMatrixToTransformInstanceID {
  /// Cleared before destroying the entity, it lets the scene object go at once and without its destroy message.
  bool isSendMessageOnDestroy = true;
  engine::Handle<engine::SceneObject> value;

  static constexpr auto kKind = ecs::kCleanup;
};

}  // namespace Kestrova
