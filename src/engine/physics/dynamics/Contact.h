#pragma once

#include "engine/physics/collision/Collider.h"
#include "engine/physics/collision/Separation.h"
#include "engine/physics/dynamics/Motion.h"

namespace engine::physics {

/// Keeps a leaf of a dynamic body out of a leaf that it touches, or will reach within the step.
class Contact {
 public:
  /// Corners within `margin` of the obstacle support the body as well. The motions must outlive the contact.
  Contact(Motion& body, const Leaf& leaf, Motion& obstacle, const Leaf& obstacleLeaf, const Separation& separation,
          float margin);

  /// Changes the two motions so that the step ends with the gap closed at most, and eases an overlap apart.
  void Solve(float deltaTime);
  /// Once the bodies have moved, leaves them with the speed that they part at: a bounce, or none.
  void Settle();

  /// Whether Solve had to hold the bodies apart.
  bool isPressed() const;

 private:
  struct Point {
    glm::vec3 position;
    float gap = 0;
    /// As the step began.
    float approachSpeed = 0;
    float impulse = 0;
    glm::vec3 frictionImpulse;
  };

  void AddPoint(glm::vec3 position, float gap);
  void AddCorners(const Shape& shape, const Shape& other, glm::vec3 otherSurface, glm::vec3 otherNormal, float margin);
  void Repeat(FunctionRef<void(Point&)> solve);
  void SolveNormal(Point& point, float partingSpeed);
  void SolveFriction(Point& point);

  glm::vec3 RelativeVelocity(const Point& point) const;
  float MassAlong(const Point& point, glm::vec3 direction) const;
  void Apply(const Point& point, glm::vec3 impulse);

  Motion* body_;
  Motion* obstacle_;
  /// Points out of the obstacle.
  glm::vec3 normal_;
  float friction_;
  float restitution_;
  FixedList<Point, 8> points_;
};

}  // namespace engine::physics
