#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

/// A flat convex polygon whose corners run clockwise seen from outside.
using Face = std::vector<glm::vec3>;
/// The skin of a primitive, centred on the origin, before it has colours or normals.
using Surface = std::vector<Face>;

/// How a profile is turned about the Y axis.
struct Sweep {
  int sides;
  /// Less than 360 leaves it open at the back.
  float degrees;
};

/// Turns a line of (radius, height) points, given from the bottom up.
Surface LatheSurface(std::span<const glm::vec2> profile, Sweep sweep);
/// `height` includes the round ends; a sphere is a capsule without a middle.
Surface CapsuleSurface(float radius, float height, Sweep sweep);
Surface CylinderSurface(float radius, float height, float bevel, Sweep sweep);
Surface ConeSurface(float radius, float height, Sweep sweep);
Surface TorusSurface(float radius, float tubeRadius, Sweep sweep);
/// Faces up.
Surface DiscSurface(float radius, Sweep sweep);

Surface BoxSurface(glm::vec3 size, float bevel);
/// A ramp that falls toward +Z.
Surface WedgeSurface(glm::vec3 size);
/// Faces -Z, and so a camera that has not turned.
Surface QuadSurface(glm::vec2 size);
/// Thickens an XY outline that is all in sight of the origin. A bevel thins its rim, up to a blade's edge.
Surface OutlineSurface(std::vector<glm::vec2> outline, float depth, float bevel);

}  // namespace engine
