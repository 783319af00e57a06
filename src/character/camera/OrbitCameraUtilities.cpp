/*
 * Finds what an orbit camera circles and works out the camera's pose from it. Both lookups prefer
 * the entity named by the character's CameraTarget and fall back to the character itself; one
 * computes the matrix from the transforms, while the other reads the stored one.
 */
#include "character/camera/OrbitCameraUtilities.h"

#include "character/components/OrbitCamera.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/Steering.h"

namespace Kestrova::OrbitCameraUtilities {
namespace {

// Null when the character names no target. The callers need no special case for it, as their
// component lookups then fail and lead on to the character.
ecs::Entity CameraTargetOf(const ecs::World& world, ecs::Entity character) {
  const auto* target = world.Find<CameraTarget>(character);
  return target ? target->TargetEntity : ecs::Entity();
}

}  // namespace

std::optional<glm::mat4> TryGetCameraTargetSimulationWorldTransform(const ecs::World& world, ecs::Entity character) {
  const ecs::Entity target = CameraTargetOf(world, character);
  if (world.Has<ecs::LocalTransform>(target)) return ecs::ComputeLocalToWorld(world, target);
  if (const auto* local = world.Find<ecs::LocalTransform>(character)) return local->pose().ToMatrix();
  return std::nullopt;
}

// A target without a world matrix is passed over, not treated as a failure.
std::optional<glm::mat4> TryGetCameraTargetInterpolatedWorldTransform(const ecs::World& world, ecs::Entity character) {
  for (const ecs::Entity entity : {CameraTargetOf(world, character), character}) {
    if (const auto* matrix = world.Find<ecs::LocalToWorld>(entity)) return matrix->value;
  }
  return std::nullopt;
}

// The pitch stands on the right, so it tilts the camera about its own sideways axis after the
// heading and up are set. In the other order it would tilt about a world axis.
glm::quat CalculateCameraRotation(glm::vec3 targetUp, glm::vec3 planarForward, float pitchDegrees) {
  return physics::RotationWithUpPriority(targetUp, planarForward) * engine::FromEulerDegrees({pitchDegrees, 0, 0});
}

// Steps back along the view, so the target lies straight ahead; a distance of 0 puts the camera on
// the target.
glm::vec3 CalculateCameraPosition(glm::vec3 targetPosition, glm::quat cameraRotation, float distance) {
  return targetPosition - cameraRotation * engine::kForward * distance;
}

}  // namespace Kestrova::OrbitCameraUtilities
