#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/physics/collision/Layers.h"
#include "engine/physics/collision/Shape.h"

namespace engine::physics {

/// Two leaves meet when each belongs to a layer that the other collides with.
struct Filter {
  static void Describe(Type<Filter>& type);

  Layers belongsTo = kAllLayers;
  Layers collidesWith = kAllLayers;
  /// Overrides the layers between leaves of one group: a positive group always meets, a negative one never.
  int group = 0;

  bool Meets(const Filter& other) const {
    if (group != 0 && group == other.group) return group > 0;
    return (belongsTo & other.collidesWith) && (other.belongsTo & collidesWith);
  }
};

/// What a leaf does to those it meets. Queries find it whatever its response.
enum class Response : std::uint8_t { Collide, CollideWithEvents, Trigger, None };

/// The surface of a leaf.
struct Material {
  Response response = Response::Collide;
  float friction = 0.5f;
  /// The share of the approach speed that a bounce gives back.
  float restitution = 0;

  bool isSolid() const { return response == Response::Collide || response == Response::CollideWithEvents; }
};

/// One convex part of a collider.
struct Leaf {
  Shape shape;
  Filter filter;
  Material material;
};

inline Leaf Transformed(const Leaf& leaf, const Pose& pose, float scale) {
  return {Transformed(leaf.shape, pose, scale), leaf.filter, leaf.material};
}

/// The index of a leaf in its collider.
using ColliderKey = std::uint32_t;

/// The component that gives an entity a body: one leaf, a compound of several, or the triangles of a mesh. The leaves
/// never change and are shared between copies.
class Collider {
 public:
  Collider() = default;
  explicit Collider(const Leaf& leaf) : Collider(std::vector{leaf}) {}
  explicit Collider(std::vector<Leaf> leaves);

  bool empty() const { return leaves().empty(); }
  std::span<const Leaf> leaves() const { return leaves_; }
  /// In the collider's own space. Its centre is also the centre of mass.
  const Bounds& bounds() const;
  /// Meets whatever one of the leaves meets.
  const Filter& filter() const;
  /// The leaf's filter, or `filter()` for a key that is not this collider's.
  const Filter& FilterOf(ColliderKey key) const;
  bool hasTriggers() const;

  /// Visits at least the leaves that overlap a region of the collider's own space.
  void SearchLeaves(const Bounds& region, FunctionRef<void(ColliderKey)> visit) const;

  /// Eight bits whose meaning is the game's.
  std::uint8_t tags = 0;

 private:
  struct Geometry;
  const Geometry& geometry() const;

  std::shared_ptr<const Geometry> geometry_;
  std::span<const Leaf> leaves_;
};

}  // namespace engine::physics
