#pragma once

#include <optional>

#include "engine/physics/collision/Body.h"
#include "engine/physics/collision/BoundsGrid.h"

namespace engine::physics {

using HitFilter = FunctionRef<bool(const Hit&)>;

/// Every body as the last physics step left it. It does not change between steps, and any thread may ask it.
class CollisionWorld {
 public:
  /// Leaves nearer than this count as touching.
  static constexpr float kCollisionTolerance = 0.05f;

  /// Moving bodies come first, then the static ones.
  std::span<const Body> bodies() const { return bodies_; }
  const Body& body(int index) const { return bodies_[index]; }
  /// Null for an entity that had no collider in the last step.
  const Body* FindBody(ecs::Entity entity) const;

  /// Offers each leaf that the probe touches as it moves; one that it starts in is hit at fraction 0. Answers whether
  /// the collector accepted any.
  bool Cast(const Probe& probe, glm::vec3 displacement, HitCollector& collector) const;
  /// The nearest accepted hit of such a cast.
  std::optional<Hit> FirstHit(const Probe& probe, glm::vec3 displacement, HitFilter accepts) const;
  /// Offers each leaf that is nearer than the collector's `maxFraction`. Answers whether it accepted any.
  bool Distance(const Probe& probe, HitCollector& collector) const;

  /// Visits at least the leaves that meet the filter and overlap the region.
  void SearchLeaves(const Bounds& region, const Filter& filter, Body::LeafVisitor visit) const;

  /// Replaces the bodies. `placeAll` calls Place once for each index below `bodyCount`, from any threads.
  void Rebuild(int bodyCount, FunctionRef<void()> placeAll);
  void Place(int index, ecs::Entity entity, const Collider& collider, const Pose& pose, float scale, BodyKind kind);

 private:
  std::vector<Body> bodies_;
  /// Repeated from the bodies, so that the one thread that indexes them need not fetch each from another core.
  std::vector<int> entityIndices_;
  /// For each body that has just one leaf, as most do: that leaf in world space.
  std::vector<Leaf> loneLeaves_;
  std::vector<BoundsGrid::Item> items_;
  BoundsGrid grid_;
  /// Stale entries are left in; they point at some other entity's body.
  std::vector<int> bodyByEntityIndex_;
};

}  // namespace engine::physics
