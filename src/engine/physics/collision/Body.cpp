#include "engine/physics/collision/Body.h"

#include "engine/physics/collision/LeafQueries.h"

namespace engine::physics {
namespace {

/// Up to this many leaves, testing them all is quicker than searching.
constexpr std::size_t kFewLeaves = 4;

Box AsBox(const Bounds& bounds) { return {{bounds.center()}, bounds.extents()}; }

}  // namespace

Bounds Body::WorldBounds() const {
  // A lone leaf gives tighter bounds: those of an upright capsule do not grow as it turns.
  const std::span<const Leaf> leaves = collider.leaves();
  return BoundsOf(Transformed(leaves.size() == 1 ? leaves[0].shape : AsBox(collider.bounds()), pose, scale));
}

bool Body::Cast(const Probe& probe, glm::vec3 displacement, HitCollector& collector) const {
  return CastAgainst(*this, probe, displacement, collector);
}

bool Body::Distance(const Probe& probe, HitCollector& collector) const { return DistanceTo(*this, probe, collector); }

void Body::SearchLeaves(const Bounds& region, const Filter& filter, LeafVisitor visit) const {
  const std::span<const Leaf> leaves = collider.leaves();
  const auto visitLeaf = [&](ColliderKey key) {
    if (leaves[key].filter.Meets(filter)) visit(*this, key, Transformed(leaves[key], pose, scale));
  };
  if (leaves.size() <= kFewLeaves) {
    for (ColliderKey key = 0; key < leaves.size(); ++key) visitLeaf(key);
    return;
  }

  // The region may be endless, and such a box cannot be turned.
  const Bounds bounds = WorldBounds();
  if (!bounds.Overlaps(region)) return;
  const Box shared = AsBox({glm::max(region.min, bounds.min), glm::min(region.max, bounds.max)});
  const Shape local = Transformed(Transformed(shared, pose.Inverse()), {}, 1 / scale);
  // The margin keeps rounding from losing a flat mesh.
  collider.SearchLeaves(BoundsOf(local).Expanded(1e-3f), visitLeaf);
}

}  // namespace engine::physics
