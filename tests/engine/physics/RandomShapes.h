#pragma once

#include "engine/core/Random.h"
#include "engine/physics/collision/Shape.h"

namespace engine::physics {

/// Shapes of every kind, about a unit in size, in a repeatable sequence.
class RandomShapes {
 public:
  glm::vec3 Vector(float reach) { return random_.NextPoint(glm::vec3(-reach), glm::vec3(reach)); }

  /// Somewhere within `reach` of the origin. One in three keeps to the axes, where edges are parallel.
  Shape Next(float reach) {
    const glm::vec3 size = Vector(0.4f) + 0.6f;
    const Shape kinds[] = {Capsule::Sphere({}, size.x), Capsule{kUp * size.y, -kUp * size.y, size.x / 2}, Box{{}, size},
                           Triangle{Vector(1), Vector(1), Vector(1)}};
    const Pose pose{Vector(reach), random_.NextInt(3) == 0 ? glm::quat() : FromEulerDegrees(Vector(180))};
    return Transformed(kinds[random_.NextInt(4)], pose);
  }

 private:
  Random random_ = Random::FromIndex(1);
};

}  // namespace engine::physics
