#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ecs/World.h"

namespace Kestrova::OrbitCameraUtilities {

/// What a camera circles when it follows this character: as the simulation has it, and as it is drawn.
std::optional<glm::mat4> TryGetCameraTargetSimulationWorldTransform(const ecs::World& world, ecs::Entity character);
std::optional<glm::mat4> TryGetCameraTargetInterpolatedWorldTransform(const ecs::World& world, ecs::Entity character);

glm::quat CalculateCameraRotation(glm::vec3 targetUp, glm::vec3 planarForward, float pitchDegrees);
glm::vec3 CalculateCameraPosition(glm::vec3 targetPosition, glm::quat cameraRotation, float distance);

}  // namespace Kestrova::OrbitCameraUtilities
