#pragma once

#include <variant>

#include "engine/core/FixedList.h"
#include "engine/core/Math.h"

namespace engine::physics {

/// All points within `radius` of a segment. Spheres and points are capsules whose ends coincide.
struct Capsule {
  glm::vec3 from;
  glm::vec3 to;
  float radius = 0;

  static Capsule Sphere(glm::vec3 center, float radius) { return {center, center, radius}; }
};

/// A box that may be turned. `extents` are half its size.
struct Box {
  Pose pose;
  glm::vec3 extents;
};

/// One face of a mesh, solid from both sides.
struct Triangle {
  glm::vec3 a;
  glm::vec3 b;
  glm::vec3 c;
};

/// A convex solid.
using Shape = std::variant<Capsule, Box, Triangle>;

/// Scales about the origin, then applies the pose.
Shape Transformed(const Shape& shape, const Pose& pose, float scale = 1);
Shape Translated(const Shape& shape, glm::vec3 offset);
Bounds BoundsOf(const Shape& shape);

/// The shape is the convex hull of its corners, grown by its radius.
FixedList<glm::vec3, 8> CornersOf(const Shape& shape);
float RadiusOf(const Shape& shape);

/// All that a box passes through on its way.
inline Bounds Swept(const Bounds& bounds, glm::vec3 displacement) {
  return {bounds.min + glm::min(displacement, 0.0f), bounds.max + glm::max(displacement, 0.0f)};
}

}  // namespace engine::physics
