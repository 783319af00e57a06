#pragma once

#include <glm/vec3.hpp>

#include "engine/ecs/Component.h"

namespace Kestrova {

/// A field that pulls the bodies it touches toward its centre, level with the ground, and swirls them around it.
struct Suction {
  /// Bodies nearer than this are pushed out again.
  float minDistance = 0;
  /// When set, the pull and the turning fade to nothing at this distance.
  float maxDistance = 0;
  float linearSpeed = 0;
  /// Radians a second at which bodies turn to face the centre.
  float angularSpeed = 0;
  /// The swirl: x toward the centre, y up and z sideways.
  glm::vec3 tangentSpeed;
  /// In the field's own space.
  glm::vec3 center;
};

/// The sum of what the fields do to a body in this frame; switched on while one of them holds it.
struct SuctionTargetVelocity {
  glm::vec3 linear;
  /// In the body's own frame.
  glm::vec3 angular;
  /// The swirl, which the body keeps when it is released.
  glm::vec3 tangent;

  static constexpr auto kKind = ecs::kToggle;
};

}  // namespace Kestrova
