#pragma once

#include "engine/ecs/Baker.h"
#include "engine/physics/authoring/ShapeAuthoring.h"
#include "engine/physics/collision/Body.h"
#include "engine/physics/dynamics/Motion.h"

namespace engine::physics {

/// Gives an entity a collider, and all else that a body of its kind needs.
struct BodyAuthoring : ShapeAuthoring {
  static void Describe(Type<BodyAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  BodyKind kind = BodyKind::Static;
  /// Further shapes, which make the collider a compound.
  std::vector<ShapeAuthoring> parts;
  std::uint8_t tags = 0;

  Velocity velocity;
  bool interpolate = true;

  float mass = 1;
  bool lockRotation = false;
  float gravityFactor = 1;
  Damping damping{.linear = 0.05f, .angular = 1};

 private:
  Collider MakeCollider(const ecs::Baker& baker) const;
  void BakeDynamic(ecs::Baker& baker, const Collider& collider) const;
};

}  // namespace engine::physics
