#pragma once

#include <optional>

#include "engine/physics/collision/Shape.h"

namespace engine::physics {

/// How a shape stands to an obstacle.
struct Separation {
  /// Negative when they overlap: the length of the shortest move that parts them.
  float distance = 0;
  /// The obstacle's nearest point.
  glm::vec3 position;
  /// Points out of the obstacle, toward the shape. Always a unit vector.
  glm::vec3 normal;
};

Separation Separate(const Shape& shape, const Shape& obstacle);

/// Where a moving shape first meets an obstacle.
struct Impact {
  /// The share of the displacement that was free.
  float fraction = 0;
  Separation contact;
};

/// Moves the shape until it is within `gap` of the obstacle. One that starts within it has an impact at fraction 0.
/// `start` is their separation before the move.
std::optional<Impact> Sweep(const Shape& shape, glm::vec3 displacement, const Shape& obstacle, float gap,
                            const Separation& start);

inline std::optional<Impact> Sweep(const Shape& shape, glm::vec3 displacement, const Shape& obstacle) {
  return Sweep(shape, displacement, obstacle, 0, Separate(shape, obstacle));
}

}  // namespace engine::physics
