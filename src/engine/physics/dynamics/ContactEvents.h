#pragma once

#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/physics/collision/Collider.h"

namespace engine::physics {

/// Two leaves that touched during a step.
struct ContactEvent {
  ecs::Entity entityA;
  ColliderKey keyA = 0;
  ecs::Entity entityB;
  ColliderKey keyB = 0;

  bool operator==(const ContactEvent&) const = default;
};

/// The events of the last physics step, in a repeatable order. A pair is reported in every step that it touches.
struct ContactEvents {
  /// A is a trigger that overlaps B, and at least one of them is a moving body.
  std::vector<ContactEvent> triggers;
  /// A is a dynamic body that touches B, and at least one of the leaves asks for events.
  std::vector<ContactEvent> collisions;
};

}  // namespace engine::physics
