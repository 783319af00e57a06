#pragma once

#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/collision/CollisionWorld.h"

namespace Kestrova {

/// The point of an entity's body nearest to a point, within a reach, on the layers given; none when it has no body
/// in the collision world or nothing of it lies within reach.
inline std::optional<glm::vec3> NearestPointOf(ecs::Entity entity, glm::vec3 from, float maxDistance, int layerMask) {
  const physics::Body* body = engine::Get<physics::CollisionWorld>().FindBody(entity);
  if (!body) return std::nullopt;
  physics::ClosestHitCollector nearest(maxDistance);
  const auto probe = physics::Probe::Point(
      from, {.belongsTo = physics::kAllLayers, .collidesWith = static_cast<std::uint32_t>(layerMask)});
  if (!body->Distance(probe, nearest)) return std::nullopt;
  return nearest.closest.position;
}

}  // namespace Kestrova
