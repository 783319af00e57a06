#pragma once

#include "engine/core/Engine.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/dynamics/Solver.h"

namespace engine::physics {

/// The physics step, first in the physics phase: it moves the bodies, and refills the modules CollisionWorld and
/// ContactEvents.
class SimulationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void PlaceBodies(const ecs::World& world);
  void GatherMotions(const ecs::World& world);
  void ApplyForces(glm::vec3 gravity, float deltaTime);
  /// Answers whether any body moved.
  bool MoveBodies(float deltaTime);
  void StoreVelocities();

  const Body& BodyOf(ecs::Entity entity) const { return *collisionWorld_.FindBody(entity); }

  ecs::Query<Collider, ecs::LocalTransform, Velocity> moving_;
  ecs::Query<Collider, ecs::LocalTransform, Velocity, Mass> massive_;
  ecs::Query<Collider, ecs::LocalTransform, ecs::None<Velocity>> static_;
  CollisionWorld& collisionWorld_ = Get<CollisionWorld>();
  std::vector<Motion> motions_;
  Solver solver_;
};

}  // namespace engine::physics
