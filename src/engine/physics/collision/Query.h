#pragma once

#include "engine/ecs/Entity.h"
#include "engine/physics/collision/Collider.h"

namespace engine::physics {

inline constexpr int kNoBody = -1;

/// What a query found on one leaf of a body. An empty hit has the null entity.
struct Hit {
  /// Of a cast: the share of the way that was free. Of a distance query: the distance, negative inside.
  float fraction = 0;
  /// Good until the next step; a hit that is kept longer goes by its entity.
  int bodyIndex = kNoBody;
  ecs::Entity entity;
  ColliderKey colliderKey = 0;
  /// The leaf of the probe that made the hit.
  ColliderKey probeKey = 0;
  Material material;
  /// On the surface that was hit.
  glm::vec3 position;
  /// Points out of the surface that was hit.
  glm::vec3 normal;
};

/// Is offered the hits of a query, in a repeatable order but not nearest first.
class HitCollector {
 public:
  explicit HitCollector(float maxFraction) : maxFraction(maxFraction) {}

  /// Answers whether the hit is accepted. The query goes on either way.
  virtual bool AddHit(const Hit& hit) = 0;

  /// Only hits below this are offered: 1 for a whole cast, the range of a distance query. AddHit may lower it.
  float maxFraction;

 protected:
  ~HitCollector() = default;
};

/// Keeps the nearest hit; of equal ones, the first.
class ClosestHitCollector final : public HitCollector {
 public:
  using HitCollector::HitCollector;

  bool AddHit(const Hit& hit) override {
    closest = hit;
    maxFraction = hit.fraction;
    return true;
  }

  Hit closest;
};

/// What a query asks with. It need not be part of any world.
class Probe {
 public:
  /// The collider must outlive the probe. Each of its leaves asks with its own filter.
  Probe(const Collider& collider, const Pose& pose, float scale = 1)
      : collider_(&collider), pose_(pose), scale_(scale) {}

  static Probe Sphere(glm::vec3 center, float radius, const Filter& filter) {
    return Probe({Capsule::Sphere({}, radius), filter}, center);
  }
  static Probe Point(glm::vec3 position, const Filter& filter) { return Sphere(position, 0, filter); }

  /// The same probe, blind to one entity: usually the one that asks.
  Probe Ignoring(ecs::Entity entity) const {
    Probe probe = *this;
    probe.ignored_ = entity;
    return probe;
  }

  glm::vec3 position() const { return pose_.position; }
  ecs::Entity ignored() const { return ignored_; }
  std::span<const Leaf> leaves() const { return collider_ ? collider_->leaves() : std::span(&sphere_, 1); }
  Leaf WorldLeaf(ColliderKey key) const { return Transformed(leaves()[key], pose_, scale_); }

 private:
  Probe(const Leaf& sphere, glm::vec3 center) : sphere_(sphere), pose_{center} {}

  const Collider* collider_ = nullptr;
  Leaf sphere_;
  Pose pose_;
  float scale_ = 1;
  ecs::Entity ignored_;
};

}  // namespace engine::physics
