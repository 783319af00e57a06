#pragma once

#include "engine/ecs/Component.h"
#include "engine/physics/collision/Query.h"

namespace Kestrova {

/// Another entity that this one touched in the last physics step; each is listed once. The toggle is on while the
/// buffer holds that step's contacts, and only such a buffer is emptied before the next.
struct SimulationEvent {
  ecs::Entity entity;
  /// The part of the other's collider.
  physics::ColliderKey colliderKey = 0;

  /// Both answer whether the entity is new to the buffer, and leave the toggle alone. One that is listed keeps its key
  /// in the first and takes the new key in the second.
  static bool Append(ecs::Buffer<SimulationEvent>& events, const SimulationEvent& event);
  static bool AppendOrReplace(ecs::Buffer<SimulationEvent>& events, const SimulationEvent& event);
  static bool Contains(const ecs::Buffer<SimulationEvent>& events, ecs::Entity entity);

  bool operator==(const SimulationEvent&) const = default;

  static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;
};

/// Finds the contacts of a collider too fast for the physics step. While switched off it is tested where it stands;
/// from the first step in which it touches nothing, it is switched on and swept along its way.
struct SimulationCollision {
  /// Where it stood in the previous step.
  glm::vec3 position;
  /// The nearest hit of the last sweep, as it was when that entity first became the nearest.
  physics::Hit closestHit;

  static constexpr auto kKind = ecs::kToggle;
};

}  // namespace Kestrova
