/*
 * Works out the velocity of a jump and a frame's share of a platform's turn, and names the
 * settings that content may give.
 */
#include "engine/physics/character/CharacterBody.h"

#include "engine/core/Type.h"

namespace engine::physics {

void CharacterBody::Jump(float speed) {
  Unground();
  // The old speed along the up is dropped, not added to: a character that falls at 3 and jumps at
  // 5 leaves at 5, not 2.
  relativeVelocity = ProjectOnPlane(relativeVelocity, groundingUp) + groundingUp * speed;
}

glm::quat CharacterBody::RotationFromParentDuring(float deltaTime) const {
  // Before the first step the length is zero and cannot be divided by.
  if (!IsSet(lastStepLength) || rotationFromParent == glm::quat()) return {};
  // A frame of 0.005 in a step of 0.02 gets a quarter of the turn. The share is not capped, so a
  // frame longer than the step turns further than the step did.
  return glm::normalize(glm::slerp(glm::quat(), rotationFromParent, deltaTime / lastStepLength));
}

void CharacterProperties::Describe(Type<CharacterProperties>& type) {
  type.Field("mass", &CharacterProperties::mass)
      .Field("maxSlopeAngle", &CharacterProperties::maxSlopeAngle)
      .Field("groundSnapDistance", &CharacterProperties::groundSnapDistance)
      .Field("skin", &CharacterProperties::skin)
      .Field("maxSweepIterations", &CharacterProperties::maxSweepIterations)
      .Field("maxOverlapIterations", &CharacterProperties::maxOverlapIterations);
}

void StepAndSlopeSettings::Describe(Type<StepAndSlopeSettings>& type) {
  type.Field("stepHandling", &StepAndSlopeSettings::stepHandling)
      .Field("maxStepHeight", &StepAndSlopeSettings::maxStepHeight)
      .Field("extraStepCheckDistance", &StepAndSlopeSettings::extraStepCheckDistance)
      .Field("characterWidth", &StepAndSlopeSettings::characterWidth)
      .Field("preventGroundingTowardNoGround", &StepAndSlopeSettings::preventGroundingTowardNoGround)
      .Field("hasMaxDownwardSlopeChange", &StepAndSlopeSettings::hasMaxDownwardSlopeChange)
      .Field("maxDownwardSlopeChange", &StepAndSlopeSettings::maxDownwardSlopeChange)
      .Field("constrainVelocityToGroundPlane", &StepAndSlopeSettings::constrainVelocityToGroundPlane);
}

}  // namespace engine::physics
