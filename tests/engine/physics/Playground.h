/*
 * Builds a small physics scene on top of the test engine. What a body does follows from its
 * components: a collider alone stays put, a velocity makes it kinematic, and a mass on top of that
 * makes it dynamic. Tests change bodies through the returned references, then step the engine.
 */
#pragma once

#include "engine/ecs/Transforms.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/support/Near.h"
#include "tests/support/TestEngine.h"
#include "tests/support/walker/Walker.h"

namespace engine::physics {

/// An engine with physics and walkers, and an empty world.
struct Playground : test::TestEngine {
  Playground() : TestEngine(test::RegisterWalkers) {}

  /// Its top is at height 0.
  ecs::Entity AddFloor() { return AddBox({0, -0.5f, 0}, {200, 1, 200}); }
  // Takes the full size, while a `Box` leaf takes half extents: the floor is 1 high around -0.5,
  // so its top is at 0.
  ecs::Entity AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation = {}) {
    return test::CreateStaticBox(world, center, size, rotation);
  }
  ecs::Entity AddStatic(glm::vec3 position, const Leaf& leaf) {
    return world.Create(ecs::LocalTransform{position}, Collider(leaf));
  }
  ecs::Entity AddKinematic(glm::vec3 position, const Leaf& leaf, glm::vec3 velocity = {}) {
    return world.Create(ecs::LocalTransform{position}, Collider(leaf), Velocity{velocity});
  }
  ecs::Entity AddDynamic(glm::vec3 position, const Leaf& leaf, glm::vec3 velocity = {}, float mass = 1) {
    const ecs::Entity entity = AddKinematic(position, leaf, velocity);
    world.Add(entity, Mass::Filling(BoundsOf(leaf.shape), mass));
    return entity;
  }

  ecs::LocalTransform& TransformOf(ecs::Entity entity) { return world.Get<ecs::LocalTransform>(entity); }
  glm::vec3& PositionOf(ecs::Entity entity) { return TransformOf(entity).position; }
  Velocity& VelocityOf(ecs::Entity entity) { return world.Get<Velocity>(entity); }

  // Members are initialised after the base class, so the engine is already up when these lookups
  // run.
  ecs::World& world = Get<ecs::World>();
  const CollisionWorld& collisionWorld = Get<CollisionWorld>();
};

inline Capsule Ball(float radius) { return Capsule::Sphere({}, radius); }

using test::IsNearPoint;

}  // namespace engine::physics
