#pragma once

#include "engine/ecs/Component.h"

namespace Kestrova {

/// Marks a fired bullet.
struct BulletEntity {
  /// Its kind, in the emitter's definition.
  int index = 0;
  /// The emitter.
  ecs::Entity parent;
};

}  // namespace Kestrova
