#pragma once

#include "engine/physics/character/CharacterBody.h"

// The laws of movement that a controller's processor picks from.
namespace engine::physics {

/// The share of a gap that exponential smoothing closes in `deltaTime`.
float SmoothingShare(float sharpness, float deltaTime);

/// The vector with its length and its heading about `up`, but lying in the plane.
glm::vec3 ReorientOnPlane(glm::vec3 vector, glm::vec3 normal, glm::vec3 up);

/// Eases a grounded character's velocity toward the target, both laid onto its ground.
void MoveOnGround(CharacterBody& body, glm::vec3 targetVelocity, float sharpness, float deltaTime);

/// Adds to the velocity, but never raises the speed across the grounding up beyond `maxSpeed`. A higher speed that was
/// gained otherwise is kept.
void MoveInAir(CharacterBody& body, glm::vec3 addedVelocity, float maxSpeed);

/// Has exactly this up, and faces as near the direction as that allows.
glm::quat RotationWithUpPriority(glm::vec3 up, glm::vec3 direction);

/// Eases the rotation about its own up toward the direction. A zero direction leaves it as it is.
glm::quat TurnToward(glm::quat rotation, glm::vec3 direction, float sharpness, float deltaTime);

}  // namespace engine::physics
