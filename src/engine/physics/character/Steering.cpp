/*
 * Computes velocities and rotations for a character and holds no state of its own. The two move
 * functions rewrite only the body's relative velocity, reading its ground normal or grounding up,
 * so those must be current before the call. Easing goes through SmoothingShare.
 */
#include "engine/physics/character/Steering.h"

namespace engine::physics {

// The remaining gap shrinks by a factor that multiplies across steps, so two half steps close as
// much as one whole step. Sharpness 10 over 0.1 s closes about 63%.
float SmoothingShare(float sharpness, float deltaTime) { return Clamp01(1 - std::exp(-sharpness * deltaTime)); }

glm::vec3 ReorientOnPlane(glm::vec3 vector, glm::vec3 normal, glm::vec3 up) {
  constexpr float kShortest = std::numeric_limits<float>::epsilon();
  const glm::vec3 heading = glm::cross(normal, glm::cross(vector, up));
  const float squared = LengthSquared(vector);
  // A vector along `up` has no heading to keep, and dividing by its zero length would give NaN, so
  // it becomes zero.
  if (squared < kShortest * kShortest || !IsSet(LengthSquared(heading))) return {};
  return heading * std::sqrt(squared / LengthSquared(heading));
}

void MoveOnGround(CharacterBody& body, glm::vec3 targetVelocity, float sharpness, float deltaTime) {
  const auto onGround = [&](glm::vec3 vector) {
    return ReorientOnPlane(vector, body.groundHit.normal, body.groundingUp);
  };
  body.relativeVelocity =
      glm::mix(onGround(body.relativeVelocity), onGround(targetVelocity), SmoothingShare(sharpness, deltaTime));
}

void MoveInAir(CharacterBody& body, glm::vec3 addedVelocity, float maxSpeed) {
  const glm::vec3 up = body.groundingUp;
  const glm::vec3 current = ProjectOnPlane(body.relativeVelocity, up);
  glm::vec3 wanted = current + ProjectOnPlane(addedVelocity, up);
  if (glm::length(wanted) > maxSpeed && glm::dot(current, wanted) > 0) {
    const glm::vec3 ahead = Project(wanted, current);
    // Speed already above the limit survives but cannot grow: at 8 with a limit of 5, adding 1
    // ahead stays 8. The sideways part is limited separately.
    wanted = ClampLength(ahead, std::max(glm::length(current), maxSpeed)) + ClampLength(wanted - ahead, maxSpeed);
  } else {
    wanted = ClampLength(wanted, maxSpeed);
  }
  body.relativeVelocity += Project(addedVelocity, up) + wanted - current;
}

glm::quat RotationWithUpPriority(glm::vec3 up, glm::vec3 direction) {
  const bool isAlongUp = IsSet(LengthSquared(direction)) && !IsSet(LengthSquared(glm::cross(direction, up)));
  return LookRotationSafe(NormalizeSafe(ProjectOnPlane(isAlongUp ? kForward : direction, up)), up);
}

glm::quat TurnToward(glm::quat rotation, glm::vec3 direction, float sharpness, float deltaTime) {
  if (!IsSet(LengthSquared(direction))) return rotation;
  const glm::quat target = RotationWithUpPriority(rotation * kUp, direction);
  return glm::normalize(glm::slerp(rotation, target, SmoothingShare(sharpness, deltaTime)));
}

}  // namespace engine::physics
