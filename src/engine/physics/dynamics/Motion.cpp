/*
 * Computes how bodies answer impulses and where their velocities take them. Motion::Of gathers a
 * body's components into a world-space copy, impulses change that copy, and ToVelocity turns it
 * back for storing. Nothing here writes to the components, so the caller must store the result.
 */
#include "engine/physics/dynamics/Motion.h"

#include "engine/core/Type.h"
#include "engine/ecs/World.h"
#include "engine/physics/collision/Body.h"

namespace engine::physics {

void Velocity::Describe(Type<Velocity>& type) {
  type.Field("linear", &Velocity::linear).Field("angular", &Velocity::angular);
}

void Damping::Describe(Type<Damping>& type) {
  type.Field("linear", &Damping::linear).Field("angular", &Damping::angular);
}

Mass Mass::Filling(const Bounds& bounds, float mass) {
  // Each axis takes the squares of the other two sides: a box of 1 by 2 by 3 with mass 12 has the
  // inertia (13, 10, 5).
  const glm::vec3 squared = bounds.size() * bounds.size();
  const glm::vec3 inertia =
      glm::vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * mass / 12.0f;
  Mass result{.inverse = 1 / mass, .center = bounds.center()};
  // An inertia that is not set gives 0 instead of a division by it, so no impulse turns the body
  // about that axis.
  for (int axis = 0; axis < 3; ++axis) result.inverseInertia[axis] = IsSet(inertia[axis]) ? 1 / inertia[axis] : 0;
  return result;
}

Pose Integrate(const Pose& pose, const Velocity& velocity, float deltaTime, glm::vec3 center) {
  Pose next{pose.position + velocity.linear * deltaTime, pose.rotation};
  if (const float speed = glm::length(velocity.angular); IsSet(speed * speed)) {
    next.rotation = glm::normalize(pose.rotation * glm::angleAxis(speed * deltaTime, velocity.angular / speed));
    // Keeps the centre on its straight path while the origin swings round it. With the centre at
    // (1, 0, 0), half a turn about Z shifts the origin by (2, 0, 0).
    next.position += pose.rotation * center - next.rotation * center;
  }
  return next;
}

Motion Motion::Of(const ecs::World& world, const Body& body) {
  Motion motion{.center = body.pose.position};
  const auto* velocity = world.Find<Velocity>(body.entity);
  if (!velocity) return motion;
  if (IsFinite(velocity->linear)) motion.linear = velocity->linear;
  if (IsFinite(velocity->angular)) motion.angular = body.pose.rotation * velocity->angular;

  if (const auto* mass = body.kind == BodyKind::Dynamic ? world.Find<Mass>(body.entity) : nullptr) {
    const glm::mat3 axes = glm::mat3_cast(body.pose.rotation);
    const glm::vec3 scale = mass->inverseInertia;
    motion.center = body.pose.TransformPoint(mass->center);
    motion.inverseMass = mass->inverse;
    // Rotates into the body's axes, scales there and rotates back, because the stored inertia
    // holds only along those axes.
    motion.inverseInertia = glm::mat3(axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z) * glm::transpose(axes);
  }
  return motion;
}

float Motion::InverseMassAt(glm::vec3 point, glm::vec3 direction) const {
  const glm::vec3 torque = glm::cross(point - center, direction);
  return inverseMass + glm::dot(torque, inverseInertia * torque);
}

void Motion::ApplyImpulse(glm::vec3 impulse, glm::vec3 point) {
  const glm::vec3 newLinear = linear + impulse * inverseMass;
  const glm::vec3 newAngular = angular + inverseInertia * glm::cross(point - center, impulse);
  // Tests both results before either is written, so an impulse is applied whole or not at all.
  if (!std::isfinite(LengthSquared(newLinear) + LengthSquared(newAngular))) return;
  linear = newLinear;
  angular = newAngular;
}

}  // namespace engine::physics
