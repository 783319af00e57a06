/*
 * Builds the faces of primitives, mostly by stacking rings of points and joining neighbours with
 * quads. Round shapes describe a profile and have it turned about the Y axis, while boxes, wedges
 * and outlines supply their rings directly. Shapes may let points or whole rings coincide, because
 * the faces that collapse are reduced or dropped as they are added. This relies on exactly equal
 * coordinates.
 */
#include "engine/render/Surface.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {
namespace {

/// A line around the Y axis, from +Z toward +X. A closed one ends with its first point.
using Ring = std::vector<glm::vec3>;

/// Drops the corners that coincide, and then the face if too few are left.
void AddFace(Surface& surface, Face face) {
  // At the tip of a cone the quad a, b, c, c becomes the triangle a, b, c; between two equal rings
  // a, b, b, a shrinks to two corners and is dropped.
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) surface.push_back(std::move(face));
}

/// Joins rings of equal length, given from the bottom up.
Surface Loft(const std::vector<Ring>& rings) {
  Surface surface;
  for (size_t level = 1; level < rings.size(); ++level) {
    const Ring& low = rings[level - 1];
    const Ring& high = rings[level];
    // This corner order makes the faces look outward, given rings that run from +Z toward +X and
    // rise.
    for (size_t i = 1; i < low.size(); ++i) AddFace(surface, {low[i - 1], low[i], high[i], high[i - 1]});
  }
  return surface;
}

Surface CappedLoft(const std::vector<Ring>& rings) {
  Surface surface = Loft(rings);
  // The bottom ring is reversed so that its cap faces down. Each cap is a single face, so the end
  // rings must be convex.
  AddFace(surface, {rings.front().rbegin(), rings.front().rend()});
  AddFace(surface, rings.back());
  return surface;
}

/// A rectangle with its corners cut off.
Ring BoxRing(float x, float y, float z, float cut) {
  // With a cut of 0 the corners coincide in pairs, but the ring keeps its nine points and still
  // joins to one that has a cut.
  return {{cut - x, y, z},  {x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z}, {x - cut, y, -z},
          {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

/// The sine and cosine, exact at the quarter turns so that poles and seams close.
glm::vec2 OnCircle(float turns) {
  const glm::vec2 point(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
  // Floating-point sines and cosines can miss 0 by a hair at quarter turns, which would defeat the
  // exact comparison in AddFace.
  return glm::round(point * 1e5f) / 1e5f;
}

/// Adds part of a circle, whose turn 0 is its bottom, to a profile.
void AddArc(std::vector<glm::vec2>& profile, glm::vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, so this adds steps + 1 points.
  for (int i = 0; i <= steps; ++i) {
    profile.push_back(center + OnCircle(glm::mix(from, to, 1.f * i / steps)) * glm::vec2(radius, -radius));
  }
}

}  // namespace

Surface LatheSurface(std::span<const glm::vec2> profile, Sweep sweep) {
  std::vector<Ring> rings;
  for (const glm::vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i <= sweep.sides; ++i) {
      // Turns run symmetrically about +Z: a full sweep goes from -0.5 to 0.5 and meets itself at
      // -Z, where a shorter one leaves its gap.
      const glm::vec2 around = OnCircle((1.f * i / sweep.sides - 0.5f) * sweep.degrees / 360) * point.x;
      ring.emplace_back(around.x, point.y, around.y);
    }
  }
  return Loft(rings);
}

Surface CapsuleSurface(float radius, float height, Sweep sweep) {
  const float middle = std::max(height / 2 - radius, 0.f);
  // A quarter of the sides, rounded up: 12 sides give 3 steps for each round end, 13 give 4.
  const int steps = (sweep.sides + 3) / 4;
  std::vector<glm::vec2> profile;
  AddArc(profile, {0, -middle}, radius, 0, 0.25f, steps);
  AddArc(profile, {0, middle}, radius, 0.25f, 0.5f, steps);
  return LatheSurface(profile, sweep);
}

Surface CylinderSurface(float radius, float height, float bevel, Sweep sweep) {
  const float top = height / 2;
  // Keeps the bevel from passing the axis or the middle. Without a bevel the rim points coincide
  // and their strip vanishes.
  const float cut = std::min({bevel, radius, top});
  const glm::vec2 profile[] = {{0, -top},           {radius - cut, -top}, {radius, cut - top},
                               {radius, top - cut}, {radius - cut, top},  {0, top}};
  return LatheSurface(profile, sweep);
}

Surface ConeSurface(float radius, float height, Sweep sweep) {
  const glm::vec2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {0, height / 2}};
  return LatheSurface(profile, sweep);
}

Surface TorusSurface(float radius, float tubeRadius, Sweep sweep) {
  std::vector<glm::vec2> profile;
  // The profile is a whole circle that ends where it began, which closes the tube.
  AddArc(profile, {radius, 0}, tubeRadius, 0, 1, std::max(sweep.sides / 2, 4));
  return LatheSurface(profile, sweep);
}

Surface DiscSurface(float radius, Sweep sweep) {
  // Runs from the rim to the centre; the other way round, the disc would face down.
  const glm::vec2 profile[] = {{radius, 0}, {0, 0}};
  return LatheSurface(profile, sweep);
}

Surface BoxSurface(glm::vec3 size, float bevel) {
  const glm::vec3 half = size / 2.f;
  const float cut = std::min({bevel, half.x, half.y, half.z});
  const glm::vec3 inner = half - cut;
  // For a cube of size 2 with a bevel of 0.25, the walls span y from -0.75 to 0.75 and the caps
  // are 1.5 wide.
  return CappedLoft({BoxRing(inner.x, -half.y, inner.z, 0), BoxRing(half.x, -inner.y, half.z, cut),
                     BoxRing(half.x, inner.y, half.z, cut), BoxRing(inner.x, half.y, inner.z, 0)});
}

Surface WedgeSurface(glm::vec3 size) {
  const glm::vec3 half = size / 2.f;
  Ring ridge = BoxRing(half.x, half.y, 0, 0);
  // Collapses the top ring onto the upper back edge, so the front becomes the slope and the top
  // cap is dropped.
  for (glm::vec3& point : ridge) point.z = -half.z;
  return CappedLoft({BoxRing(half.x, -half.y, half.z, 0), ridge});
}

Surface QuadSurface(glm::vec2 size) {
  const glm::vec2 half = size / 2.f;
  return {{{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}}};
}

Surface OutlineSurface(std::vector<glm::vec2> outline, float depth, float bevel) {
  if (outline.size() < 3) return {};
  outline.push_back(outline.front());
  // The first edge is enough to tell the direction, since the whole outline is in sight of the
  // origin. From (0, 1) to (1, 0) the test is 0 < 1, so clockwise.
  const bool isClockwise = outline[0].x * outline[1].y < outline[0].y * outline[1].x;
  if (isClockwise) std::ranges::reverse(outline);

  // A scale of 0 shrinks the ring to a point on the Z axis, from which the front and back fan out
  // to the rim.
  const auto ring = [&](float scale, float z) {
    Ring points;
    for (const glm::vec2& point : outline) points.emplace_back(point * scale, z);
    return points;
  };
  // At a bevel of half the depth or more this is 0, and both rims merge into one sharp edge.
  const float rim = std::max(depth / 2 - bevel, 0.f);
  return Loft({ring(0, -depth / 2), ring(1, -rim), ring(1, rim), ring(0, depth / 2)});
}

}  // namespace engine
