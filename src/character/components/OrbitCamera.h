#pragma once

#include "engine/ecs/Component.h"
#include "engine/physics/collision/Collider.h"

namespace Kestrova {

/// Makes an entity circle a character, and move in front of whatever would hide it. Angles are in degrees.
struct OrbitCamera {
  float RotationSpeed = 2;
  float MaxVAngle = 89;
  float MinVAngle = -89;
  bool RotateWithCharacterParent = true;
  float MinDistance = 0;
  float MaxDistance = 10;
  float DistanceMovementSpeed = 1;
  float DistanceMovementSharpness = 20;
  /// Without a positive radius nothing obstructs.
  float ObstructionRadius = 0.1f;
  float ObstructionInnerSmoothingSharpness = std::numeric_limits<float>::max();
  float ObstructionOuterSmoothingSharpness = 5;
  /// Measures to an obstruction where it is drawn, not where the last fixed step left it.
  bool PreventFixedUpdateJitter = true;

  /// What the zoom asks for, that smoothed, and what obstructions leave of it.
  float TargetDistance = 0;
  float SmoothedTargetDistance = 0;
  float ObstructedDistance = 0;
  /// Positive looks down.
  float PitchAngle = 30;
  glm::vec3 PlanarForward = engine::kForward;
  physics::Filter Filter;
};

/// An orbit camera's command. Its deltas apply in every frame until they are rewritten.
struct OrbitCameraControl {
  static void Describe(engine::Type<OrbitCameraControl>& type);

  ecs::Entity FollowedCharacterEntity;
  /// Yaw and pitch.
  glm::vec2 LookDegreesDelta;
  float ZoomDelta = 0;

  static constexpr std::array kEntityFields{&OrbitCameraControl::FollowedCharacterEntity};
};

/// An entity that never obstructs this orbit camera.
struct OrbitCameraIgnoredEntityBufferElement {
  ecs::Entity Entity;

  static constexpr auto kKind = ecs::kBuffer;
  static constexpr std::array kEntityFields{&OrbitCameraIgnoredEntityBufferElement::Entity};
};

/// On a character: the entity that an orbit camera circles in its place.
struct CameraTarget {
  ecs::Entity TargetEntity;

  static constexpr std::array kEntityFields{&CameraTarget::TargetEntity};
};

}  // namespace Kestrova
