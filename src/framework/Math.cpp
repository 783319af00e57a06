/*
 * Provides atomic adds on plain floats and conversions between quaternions, rotation vectors and
 * directions.
 */
#include "framework/Math.h"

#include <atomic>

#include "engine/core/Math.h"

namespace Nerq::Mathematics::Math {

float InterlockedAdd(float& location, float value) {
  const std::atomic_ref<float> shared(location);
  return value == 0 ? shared.load() : shared.fetch_add(value) + value;
}

glm::vec3 InterlockedAdd(glm::vec3& location, glm::vec3 value) {
  return {InterlockedAdd(location.x, value.x), InterlockedAdd(location.y, value.y),
          InterlockedAdd(location.z, value.z)};
}

glm::vec3 ToAngular(glm::quat q) {
  constexpr float kDeadZone = 1 - 0x1p-12f;
  // Near the identity the sine below approaches zero, and the division would blow up.
  if (std::abs(q.w) > kDeadZone) return {};

  // q and -q are the same rotation. For w = -0.5 the flip gives a half angle of 60 degrees, so 120
  // instead of 240.
  const float sign = q.w < 0 ? -1 : 1;
  const float halfAngle = std::acos(double{q.w * sign});
  const float sine = std::sin(double{halfAngle});
  return glm::vec3(q.x, q.y, q.z) * (2 * sign * halfAngle / sine);
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 axis = glm::cross(from, to);
  if (!engine::IsSet(engine::LengthSquared(axis))) return glm::identity<glm::quat>();
  // Rounding can push the dot product past 1, where acos gives NaN.
  return glm::angleAxis(std::acos(engine::Clamp(glm::dot(from, to), -1, 1)), glm::normalize(axis));
}

}  // namespace Nerq::Mathematics::Math
