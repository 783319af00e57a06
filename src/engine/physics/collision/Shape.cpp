/*
 * Moves and measures shapes by asking which kind the variant holds, and returns new values without
 * changing its input. Capsule and box are tried first and the triangle is what remains, so a
 * fourth kind would make std::get throw until each function handles it.
 */
#include "engine/physics/collision/Shape.h"

namespace engine::physics {

// Positions keep the sign of the scale, while sizes take its absolute value. At scale -2 the point
// (1, 0, 0) becomes (-2, 0, 0) before the pose is applied, and a radius of 0.5 becomes 1.
Shape Transformed(const Shape& shape, const Pose& pose, float scale) {
  const auto place = [&](glm::vec3 point) { return pose.TransformPoint(point * scale); };
  if (const auto* capsule = std::get_if<Capsule>(&shape)) {
    return Capsule{place(capsule->from), place(capsule->to), capsule->radius * std::abs(scale)};
  }
  if (const auto* box = std::get_if<Box>(&shape)) {
    return Box{{place(box->pose.position), pose.rotation * box->pose.rotation}, box->extents * std::abs(scale)};
  }
  const auto& [a, b, c] = std::get<Triangle>(shape);
  return Triangle{place(a), place(b), place(c)};
}

Shape Translated(const Shape& shape, glm::vec3 offset) {
  if (const auto* capsule = std::get_if<Capsule>(&shape)) {
    return Capsule{capsule->from + offset, capsule->to + offset, capsule->radius};
  }
  if (const auto* box = std::get_if<Box>(&shape)) {
    return Box{{box->pose.position + offset, box->pose.rotation}, box->extents};
  }
  const auto& [a, b, c] = std::get<Triangle>(shape);
  return Triangle{a + offset, b + offset, c + offset};
}

Bounds BoundsOf(const Shape& shape) {
  if (const auto* capsule = std::get_if<Capsule>(&shape)) {
    return Bounds{glm::min(capsule->from, capsule->to), glm::max(capsule->from, capsule->to)}.Expanded(capsule->radius);
  }
  if (const auto* box = std::get_if<Box>(&shape)) {
    const glm::mat3 axes = glm::mat3_cast(box->pose.rotation);
    // With absolute axes, the product adds up the furthest that the three half sizes reach along
    // each world axis. A box with extents of 1, turned 45 degrees about y, reaches about 1.41
    // along x and z.
    const glm::mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    return Bounds::Around(box->pose.position, reach * box->extents);
  }
  const auto& [a, b, c] = std::get<Triangle>(shape);
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

FixedList<glm::vec3, 8> CornersOf(const Shape& shape) {
  if (const auto* capsule = std::get_if<Capsule>(&shape)) {
    if (capsule->from == capsule->to) return {capsule->from};
    return {capsule->from, capsule->to};
  }
  if (const auto* box = std::get_if<Box>(&shape)) {
    // Each bit of a corner's index is the side it takes on one axis.
    FixedList<glm::vec3, 8> corners;
    // EdgesOf relies on this order: it joins corners whose indices differ in one bit. Corner 5,
    // binary 101, lies at +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      corners.push_back(box->pose.TransformPoint(side * box->extents));
    }
    return corners;
  }
  const auto& [a, b, c] = std::get<Triangle>(shape);
  return {a, b, c};
}

float RadiusOf(const Shape& shape) {
  const auto* capsule = std::get_if<Capsule>(&shape);
  return capsule ? capsule->radius : 0;
}

}  // namespace engine::physics
