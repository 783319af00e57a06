#pragma once

#include <optional>

#include "engine/ecs/Component.h"
#include "engine/physics/collision/Query.h"

namespace engine::physics {

/// The state of a character. While it is switched off the controller leaves the character alone, but queries and
/// triggers still find it.
struct CharacterBody {
  bool isGrounded = false;
  /// As the last update began.
  bool wasGrounded = false;
  /// Relative to the parent.
  glm::vec3 relativeVelocity;
  glm::vec3 groundingUp = kUp;
  /// What it stands on; empty in the air.
  Hit groundHit;

  /// The moving platform that carries it, or null.
  ecs::Entity parent;
  glm::vec3 parentVelocity;
  /// How far the parent turned it during the last step.
  glm::quat rotationFromParent;
  float lastStepLength = 0;

  /// Lets go of the ground. A velocity away from it then launches the character, which is never snapped back.
  void Unground() {
    isGrounded = false;
    groundHit = {};
  }
  /// Ungrounds, and replaces the speed along the grounding up.
  void Jump(float speed);
  /// The part of `rotationFromParent` that falls to a frame of this length.
  glm::quat RotationFromParentDuring(float deltaTime) const;

  static constexpr auto kKind = ecs::kToggle;
};

/// How a character meets the world.
struct CharacterProperties {
  static void Describe(Type<CharacterProperties>& type);

  float mass = 1;
  /// In degrees. Nothing steeper is ground.
  float maxSlopeAngle = 60;
  /// How far the ground may drop away in one step without the character leaving it.
  float groundSnapDistance = 0.5f;
  /// The gap that it keeps to everything.
  float skin = 0.01f;
  /// How many surfaces it may slide along in one step; the rest of the move is dropped.
  int maxSweepIterations = 6;
  /// How many overlaps it may be pushed out of in one step.
  int maxOverlapIterations = 4;
};

/// How a character takes steps and changes of slope.
struct StepAndSlopeSettings {
  static void Describe(Type<StepAndSlopeSettings>& type);

  bool stepHandling = false;
  float maxStepHeight = 0.5f;
  /// How far past its edge the top of a step is also looked for, in case the edge is bevelled.
  float extraStepCheckDistance = 0.1f;
  /// An edge counts as a step while there is lower ground within half of this.
  float characterWidth = 1;

  /// Leaves a ledge in a straight line, where it would otherwise roll over the edge.
  bool preventGroundingTowardNoGround = true;
  bool hasMaxDownwardSlopeChange = false;
  /// In degrees. Over a sharper crest the character takes off.
  float maxDownwardSlopeChange = 90;
  /// Keeps a leaning wall from lifting a grounded character.
  bool constrainVelocityToGroundPlane = true;
};

/// A contact of the character's last update: its ground, an overlap, or something that it ran into.
struct CharacterHit : Hit {
  /// Whether the character can stand on it.
  bool isGround = false;
  /// The character's state before and after the hit.
  bool wasGrounded = false;
  bool isGrounded = false;
  glm::vec3 velocityBefore;
  glm::vec3 velocityAfter;

  static constexpr auto kKind = ecs::kBuffer;
};

/// One for each entity that the character touches, or has just stopped touching.
struct StatefulHit {
  enum class State { Enter, Stay, Exit };

  ecs::Entity entity;
  State state = State::Enter;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A push on a dynamic body, which waits until all characters have been updated.
struct DeferredImpulse {
  ecs::Entity entity;
  glm::vec3 impulse;
  glm::vec3 point;

  static constexpr auto kKind = ecs::kBuffer;
};

/// Makes a body carry the characters that stand on it, however it is moved.
struct MovingPlatform {
  /// Takes a point of the platform from where it was a step ago to where it is.
  Pose lastMove;
  /// Absent until the platform's first step.
  std::optional<Pose> pose;
};

}  // namespace engine::physics
