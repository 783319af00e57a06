#include "engine/physics/collision/Separation.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Across a smaller gap, rounding leaves no usable direction between two nearest points.
constexpr float kTouching = 1e-4f;
constexpr int kMaxSweepIterations = 24;

struct Segment {
  glm::vec3 from;
  glm::vec3 to;

  glm::vec3 direction() const { return to - from; }
  glm::vec3 At(float fraction) const { return from + direction() * fraction; }
};

/// The nearest points of two cores, which are shapes without their radius.
struct Nearest {
  glm::vec3 onObstacle;
  /// From the obstacle's point to the shape's.
  glm::vec3 offset{kInfinity};

  Nearest Reversed() const { return {onObstacle + offset, -offset}; }

  void KeepNearer(const Nearest& other) {
    if (LengthSquared(other.offset) < LengthSquared(offset)) *this = other;
  }
};

float NearestFraction(const Segment& segment, glm::vec3 point) {
  const float squared = LengthSquared(segment.direction());
  return IsSet(squared) ? Clamp01(glm::dot(point - segment.from, segment.direction() / squared)) : 0;
}

Nearest FindNearest(const Segment& segment, const Segment& obstacle) {
  // Start where the two lines pass each other, then clamp to each segment in turn.
  const glm::vec3 across = glm::cross(segment.direction(), obstacle.direction());
  const float squared = LengthSquared(across);
  const glm::vec3 lever = glm::cross(obstacle.from - segment.from, obstacle.direction());
  const float passing = IsSet(squared) ? Clamp01(glm::dot(lever, across) / squared) : 0.5f;
  const glm::vec3 onObstacle = obstacle.At(NearestFraction(obstacle, segment.At(passing)));
  return {onObstacle, segment.At(NearestFraction(segment, onObstacle)) - onObstacle};
}

Nearest FindNearest(const Segment& segment, const Box& box) {
  const Segment local{box.pose.InverseTransformPoint(segment.from), box.pose.InverseTransformPoint(segment.to)};
  const glm::vec3 direction = local.direction();
  const auto outside = [&](glm::vec3 point) { return point - glm::clamp(point, -box.extents, box.extents); };

  // The slope of the squared distance only rises along the segment, and is linear between the box's planes. So its
  // zero is found by closing in from plane to plane.
  struct Sample {
    float fraction, slope;
  };
  const auto sample = [&](float fraction) {
    return Sample{fraction, glm::dot(outside(local.At(fraction)), direction)};
  };
  Sample low = sample(0);
  Sample high = sample(1);
  float fraction = low.slope >= 0 ? 0 : 1;
  if (low.slope < 0 && high.slope >= 0) {
    for (int axis = 0; axis < 3; ++axis) {
      if (direction[axis] == 0) continue;
      for (const float plane : {-box.extents[axis], box.extents[axis]}) {
        const float crossing = (plane - local.from[axis]) / direction[axis];
        if (crossing <= low.fraction || crossing >= high.fraction) continue;
        const Sample between = sample(crossing);
        (between.slope < 0 ? low : high) = between;
      }
    }
    fraction = glm::mix(low.fraction, high.fraction, low.slope / (low.slope - high.slope));
  }

  const glm::vec3 offset = box.pose.rotation * outside(local.At(fraction));
  return {segment.At(fraction) - offset, offset};
}

Nearest FindNearest(const Segment& segment, const Triangle& triangle) {
  const Segment edges[] = {{triangle.a, triangle.b}, {triangle.b, triangle.c}, {triangle.c, triangle.a}};
  const glm::vec3 normal = NormalizeSafe(glm::cross(edges[0].direction(), edges[1].direction()));
  const auto heightOf = [&](glm::vec3 point) { return glm::dot(point - triangle.a, normal); };

  const float fromHeight = heightOf(segment.from);
  const float toHeight = heightOf(segment.to);
  const glm::vec3 lowest = segment.At(InverseLerp(fromHeight, toHeight, 0));
  const bool isOverFace = normal != glm::vec3() && std::ranges::all_of(edges, [&](const Segment& edge) {
                            return glm::dot(glm::cross(edge.direction(), lowest - edge.from), normal) >= 0;
                          });
  if (isOverFace) return {lowest - normal * heightOf(lowest), normal * heightOf(lowest)};

  Nearest nearest;
  for (const Segment& edge : edges) nearest.KeepNearer(FindNearest(segment, edge));
  return nearest;
}

Nearest FindNearestToCore(const Segment& segment, const Shape& obstacle) {
  if (const auto* capsule = std::get_if<Capsule>(&obstacle)) {
    return FindNearest(segment, Segment{capsule->from, capsule->to});
  }
  if (const auto* box = std::get_if<Box>(&obstacle)) return FindNearest(segment, *box);
  return FindNearest(segment, std::get<Triangle>(obstacle));
}

/// The edges of a box or a triangle.
FixedList<Segment, 12> EdgesOf(const Shape& shape) {
  const auto corners = CornersOf(shape);
  if (corners.size() == 3) return {{corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[0]}};
  FixedList<Segment, 12> edges;
  for (int corner = 0; corner < 8; ++corner) {
    for (const int axis : {1, 2, 4}) {
      if (!(corner & axis)) edges.push_back({corners[corner], corners[corner | axis]});
    }
  }
  return edges;
}

[[gnu::noinline]] Nearest FindNearestFromPolyhedron(const Shape& shape, const Shape& obstacle) {
  if (const auto* capsule = std::get_if<Capsule>(&obstacle)) {
    return FindNearestToCore({capsule->from, capsule->to}, shape).Reversed();
  }

  // Between two polyhedra, some nearest pair of points has one on an edge.
  Nearest nearest;
  for (const Segment& edge : EdgesOf(shape)) nearest.KeepNearer(FindNearestToCore(edge, obstacle));
  for (const Segment& edge : EdgesOf(obstacle)) nearest.KeepNearer(FindNearestToCore(edge, shape).Reversed());
  return nearest;
}

/// The directions that a core's edges run in.
FixedList<glm::vec3, 3> DirectionsOf(const Shape& shape) {
  if (const auto* capsule = std::get_if<Capsule>(&shape)) return {capsule->to - capsule->from};
  if (const auto* box = std::get_if<Box>(&shape)) {
    const glm::mat3 axes = glm::mat3_cast(box->pose.rotation);
    return {axes[0], axes[1], axes[2]};
  }
  const auto& [a, b, c] = std::get<Triangle>(shape);
  return {b - a, c - b, a - c};
}

/// How far the corners reach from `origin` along `axis`.
float Reach(const FixedList<glm::vec3, 8>& corners, glm::vec3 origin, glm::vec3 axis) {
  float reach = -kInfinity;
  for (const glm::vec3& corner : corners) reach = std::max(reach, glm::dot(corner - origin, axis));
  return reach;
}

/// The shortest way out for cores that share the point `inside`: it is perpendicular to two of their edges.
[[gnu::noinline]] Separation SeparateOverlappingCores(const Shape& shape, const Shape& obstacle, glm::vec3 inside) {
  const auto corners = CornersOf(shape);
  const auto obstacleCorners = CornersOf(obstacle);
  FixedList<glm::vec3, 8> directions;
  for (const Shape* core : {&obstacle, &shape}) {
    for (const glm::vec3& direction : DirectionsOf(*core)) directions.push_back(direction);
  }
  // Points and parallel segments span no plane by themselves.
  directions.push_back(kForward);
  directions.push_back(kUp);

  Separation best{-kInfinity, inside, kUp};
  for (const glm::vec3* first = directions.begin(); first != directions.end(); ++first) {
    for (const glm::vec3* second = first + 1; second != directions.end(); ++second) {
      const glm::vec3 axis = NormalizeSafe(glm::cross(*first, *second), kRight);
      for (const glm::vec3& normal : {axis, -axis}) {
        const float surface = Reach(obstacleCorners, inside, normal);
        const float distance = -Reach(corners, inside, -normal) - surface;
        if (distance > best.distance) best = {distance, inside + normal * surface, normal};
      }
    }
  }
  return best;
}

Separation SeparateCores(const Shape& shape, const Shape& obstacle) {
  const auto* capsule = std::get_if<Capsule>(&shape);
  const Nearest nearest =
      capsule ? FindNearestToCore({capsule->from, capsule->to}, obstacle) : FindNearestFromPolyhedron(shape, obstacle);
  const float distance = glm::length(nearest.offset);
  if (distance > kTouching) return {distance, nearest.onObstacle, nearest.offset / distance};
  return SeparateOverlappingCores(shape, obstacle, nearest.onObstacle);
}

}  // namespace

// A crowd spends most of its time here, so all but the rare cases are inlined.
[[gnu::flatten]] Separation Separate(const Shape& shape, const Shape& obstacle) {
  const auto [distance, position, normal] = SeparateCores(shape, obstacle);
  const float obstacleRadius = RadiusOf(obstacle);
  return {distance - RadiusOf(shape) - obstacleRadius, position + normal * obstacleRadius, normal};
}

std::optional<Impact> Sweep(const Shape& shape, glm::vec3 displacement, const Shape& obstacle, float gap,
                            const Separation& start) {
  // The obstacle lies wholly behind the plane through its nearest point, so advancing to that plane is always safe,
  // however thin the obstacle or long the sweep.
  Impact impact{0, start};
  for (int iteration = 0; iteration < kMaxSweepIterations && impact.contact.distance > gap + kTouching; ++iteration) {
    const float approach = -glm::dot(displacement, impact.contact.normal);
    const float clearance = impact.contact.distance - gap;
    if (!(approach * (1 - impact.fraction) >= clearance)) return std::nullopt;

    impact.fraction += clearance / approach;
    const glm::vec3 approachNormal = impact.contact.normal;
    impact.contact = Separate(Translated(shape, displacement * impact.fraction), obstacle);
    // Cores that touch no longer tell which side the shape came from.
    if (glm::dot(impact.contact.normal, approachNormal) <= 0) impact.contact.normal = approachNormal;
  }
  return impact;
}

}  // namespace engine::physics
