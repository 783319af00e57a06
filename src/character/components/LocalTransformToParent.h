#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Transforms.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Hands an entity's movement to a character: a descendant's becomes its velocity, and a bullet drags its emitter.
struct LocalTransformToParent {
  static void Describe(engine::Type<LocalTransformToParent>& type);
  /// Also adds the status.
  void Bake(ecs::Baker& baker) const;

  /// While the descendant is above this height, the character is airborne and weightless.
  float horizontal = 0;
};

/// Where the entity was a frame ago; switched off until that is known.
struct LocalTransformToParentStatus {
  ecs::LocalTransform motion;

  static constexpr auto kKind = ecs::kToggle;
};

}  // namespace Kestrova
