#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ecs {
class World;
}

namespace engine::physics {

struct Body;

/// The component that makes a collider a moving body.
struct Velocity {
  static void Describe(Type<Velocity>& type);

  glm::vec3 linear;
  /// Radians a second, in the body's own frame.
  glm::vec3 angular;
};

/// The component that makes a moving body dynamic. The default is infinite, as is the mass of a body without one.
struct Mass {
  float inverse = 0;
  /// About the body's own axes.
  glm::vec3 inverseInertia;
  /// The centre of mass in the body's own space.
  glm::vec3 center;

  /// A mass spread evenly through a box of the body's own space.
  static Mass Filling(const Bounds& bounds, float mass);
};

/// Slows a dynamic body, by about this share of its speed each second.
struct Damping {
  static void Describe(Type<Damping>& type);

  float linear = 0;
  float angular = 0;
};

/// Scales the gravity on a dynamic body.
struct GravityFactor {
  float value = 1;
};

/// The singleton that tunes the simulation. Without one, these defaults hold.
struct StepSettings {
  glm::vec3 gravity{0, -9.81f, 0};
  int solverIterations = 4;
};

/// Where a body is after moving freely for a while. It turns about `center`, a point of its own space.
Pose Integrate(const Pose& pose, const Velocity& velocity, float deltaTime, glm::vec3 center = {});

/// A body's velocity and mass in world space: the form that impulses act on. The default never moves.
struct Motion {
  glm::vec3 linear;
  glm::vec3 angular;
  glm::vec3 center;
  float inverseMass = 0;
  glm::mat3 inverseInertia{0};

  /// From the body's components as they are now. A velocity that is not finite counts as zero.
  static Motion Of(const ecs::World& world, const Body& body);
  Velocity ToVelocity(glm::quat rotation) const { return {linear, glm::conjugate(rotation) * angular}; }

  glm::vec3 VelocityAt(glm::vec3 point) const { return linear + glm::cross(angular, point - center); }
  /// The speed that a unit impulse along `direction` gives the point that it acts on.
  float InverseMassAt(glm::vec3 point, glm::vec3 direction) const;
  /// Does nothing where the speed would not be finite, so that one broken body cannot spoil those it touches.
  void ApplyImpulse(glm::vec3 impulse, glm::vec3 point);
};

}  // namespace engine::physics

namespace physics = engine::physics;
