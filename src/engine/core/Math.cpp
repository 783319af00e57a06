/*
 * Steps critically damped springs, converts between quaternions, Euler angles and matrices, and
 * transforms boxes. The springs in one and two dimensions pad their values with zeros and run
 * through the three-dimensional one, so a change there reaches all of them. The rotation code
 * shares one convention: matrix columns are the turned right, up and forward axes.
 */
#include "engine/core/Math.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace engine {

bool Approximately(float a, float b) {
  const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
  // The tiny floor makes two zeros equal: their difference of 0 is not below a relative limit of
  // 0.
  return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
  if (deltaTime <= 0) return current;
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);

  // The speed is capped by aiming at a nearer point on the way.
  const glm::vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const glm::vec3 drift = (velocity + stiffness * offset) * deltaTime;
  // This is the spring's closed solution rather than a small-step estimate, so a long frame cannot
  // make it diverge.
  const glm::vec3 next = current - offset + (offset + drift) * decay;
  // Positive once the step has passed the target: from 9 towards 10, a step to 11 gives 1 * 1, so
  // the result is 10 and the velocity is cleared.
  const bool overshoots = glm::dot(target - current, next - target) > 0;
  velocity = overshoots ? glm::vec3() : (velocity - stiffness * drift) * decay;
  return overshoots ? target : next;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
  glm::vec3 wide(velocity, 0);
  const glm::vec3 next = SmoothDamp({current, 0}, {target, 0}, wide, smoothTime, maxSpeed, deltaTime);
  velocity = wide;
  return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  glm::vec2 wide(velocity, 0);
  const glm::vec2 next = SmoothDamp({current, 0}, {target, 0}, wide, smoothTime, maxSpeed, deltaTime);
  velocity = wide.x;
  return next.x;
}

glm::quat LookRotationSafe(glm::vec3 forward, glm::vec3 up) {
  forward = NormalizeSafe(forward);
  const glm::vec3 right = NormalizeSafe(glm::cross(NormalizeSafe(up), forward));
  // A zero argument, or an up parallel to forward, leaves no right axis to build from.
  if (!IsSet(LengthSquared(right))) return {};
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

glm::quat FromEulerDegrees(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

glm::vec3 ToEulerDegrees(glm::quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // A positive pitch tips forward down: at 30 degrees its y is -0.5 and level is 0.866, which
  // gives 30 back. As level is never negative, the result stays within 90 degrees either way.
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll share an axis, and yaw takes the whole turn.
  if (level < 1e-4f) return glm::degrees(glm::vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(glm::vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {{axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0}, {position, 1}};
}

void Pose::Describe(Type<Pose>& type) { type.Field("position", &Pose::position).Field("rotation", &Pose::rotation); }

void Rect::Describe(Type<Rect>& type) { type.Field("min", &Rect::min).Field("max", &Rect::max); }

void Bounds::Describe(Type<Bounds>& type) { type.Field("min", &Bounds::min).Field("max", &Bounds::max); }

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  const glm::vec3 half = extents();
  // Absolute values add up each axis's farthest reach: a half size of 1 turned 45 degrees about Y
  // reaches 0.707 + 0.707 = 1.414 along x.
  const glm::vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return Around(TransformPoint(matrix, center()), reach);
}

}  // namespace engine
