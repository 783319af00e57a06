#pragma once

#include "engine/core/Math.h"

namespace Kestrova {

/// The singleton with the main camera's pose, as the last frame showed it.
struct MainCameraTransform {
  engine::Pose value;

  /// The heading: the camera's rotation without its tilt, or the identity when it looks straight up or down.
  glm::quat rotation() const {
    const glm::vec3 forward = value.rotation * engine::kForward;
    return engine::LookRotationSafe(engine::NormalizeSafe(glm::vec3(forward.x, 0, forward.z)));
  }
};

/// The singleton with the main camera's projection.
struct MainCameraScreenToWorld {
  float pixelHeight = 0;
  float aspect = 1;
  /// Despite its name, the inverse of that matrix.
  glm::mat4 previousViewProjectionMatrix{1};
};

/// Marks the entity whose world matrix places the scene's camera.
struct MainEntityCamera {};

}  // namespace Kestrova
