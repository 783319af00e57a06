#pragma once

#include "engine/physics/collision/Query.h"

namespace engine::physics {

/// What moves a body.
enum class BodyKind : std::uint8_t {
  /// Has no velocity; only writing its transform moves it.
  Static,
  /// Follows its velocity, whatever is in the way.
  Kinematic,
  /// Kinematic, and steered by a character controller.
  Character,
  /// Falls, and is pushed by what it touches.
  Dynamic,
};

/// An entity's collider where it stood in the last physics step. A copy can be posed elsewhere and asked there.
struct Body {
  ecs::Entity entity;
  Collider collider;
  Pose pose;
  float scale = 1;
  int index = kNoBody;
  BodyKind kind = BodyKind::Static;

  bool isStatic() const { return kind == BodyKind::Static; }
  Bounds WorldBounds() const;
  Leaf WorldLeaf(ColliderKey key) const { return Transformed(collider.leaves()[key], pose, scale); }

  /// As the queries of CollisionWorld, for this body alone.
  bool Cast(const Probe& probe, glm::vec3 displacement, HitCollector& collector) const;
  bool Distance(const Probe& probe, HitCollector& collector) const;

  using LeafVisitor = FunctionRef<void(const Body& body, ColliderKey key, const Leaf& worldLeaf)>;
  /// Visits at least the leaves that meet the filter and overlap a region of the world.
  void SearchLeaves(const Bounds& region, const Filter& filter, LeafVisitor visit) const;
};

}  // namespace engine::physics
