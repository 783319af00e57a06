#pragma once

#include <limits>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

namespace Kestrova {

/// Feeds the device's tilt, or without a gyroscope the pointer's place on the screen, to the animator on its object as
/// two values from -1 to 1. It does not enable the gyroscope.
class GyroscopeAnimatorController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<GyroscopeAnimatorController>& type);

  float smoothTime = 0.5f;
  float maxSpeed = std::numeric_limits<float>::max();
  /// They name axes to turn about: X follows the pointer's height, and Y its way across.
  std::string animatorParameterX;
  std::string animatorParameterY;
  /// The tilt that a rotation rate of 1 adds in a frame, however long the frame is.
  glm::vec2 scale;

 private:
  void OnStart() override;
  void OnUpdate() override;

  glm::vec2 delta_;
  glm::vec2 value_;
  glm::vec2 velocity_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace Kestrova
