/*
 * Sends a small sphere from the middle of each solid leaf along the travel and returns the
 * smallest free share, or 1 if nothing blocks.
 */
#include "engine/physics/dynamics/Backstop.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Lies so deep inside the leaf that resting and sliding never bring it into touch.
Probe CoreOf(const Leaf& leaf) {
  const auto* box = std::get_if<Box>(&leaf.shape);
  // A box with extents 1, 0.2 and 0.5 gets a sphere of radius 0.1.
  const float depth = box ? std::min({box->extents.x, box->extents.y, box->extents.z}) : RadiusOf(leaf.shape);
  return Probe::Sphere(BoundsOf(leaf.shape).center(), depth / 2, leaf.filter);
}

}  // namespace

float FreeShareOfTravel(const CollisionWorld& world, const Body& body, glm::vec3 travel) {
  const auto blocks = [&](const Hit& hit) {
    // Surfaces that the travel runs along or away from do not block, so a body can still leave
    // one.
    return hit.material.isSolid() && world.body(hit.bodyIndex).isStatic() && glm::dot(travel, hit.normal) < 0;
  };
  float share = 1;
  for (ColliderKey key = 0; key < body.collider.leaves().size(); ++key) {
    const Leaf leaf = body.WorldLeaf(key);
    if (!leaf.material.isSolid()) continue;
    if (const auto hit = world.FirstHit(CoreOf(leaf), travel, blocks)) share = std::min(share, hit->fraction);
  }
  return share;
}

}  // namespace engine::physics
