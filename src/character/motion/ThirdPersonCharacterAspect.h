#pragma once

#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/System.h"
#include "engine/physics/character/CharacterController.h"

namespace Kestrova {

/// How one of the game's characters wants to move. It writes only that character, so many are updated at once.
class ThirdPersonCharacterAspect final : physics::CharacterController {
 public:
  using StandTimes = ecs::Buffer<ThirdPersonCharacterStandTime>;

  ThirdPersonCharacterAspect(const ecs::Context& context, ecs::Entity entity, ThirdPersonCharacterComponent& settings,
                             ThirdPersonCharacterControl& control, StandTimes& standTimes,
                             const ThirdPersionCharacterGravityFactor* gravityFactor);

  /// Moves the character through a fixed step, and lists what it touched among its SimulationEvents.
  void PhysicsUpdate();

  /// Turns a character for one frame. That takes no collision queries, and so no controller.
  static void VariableUpdate(const ecs::Context& context, glm::quat& rotation, const physics::CharacterBody& body,
                             const ThirdPersonCharacterComponent& settings, const ThirdPersonCharacterControl& control,
                             StandTimes& standTimes, const ThirdPersonCharacterLookAt* lookAt);

 private:
  bool CanCollideWithHit(const physics::Hit& hit) const override;

  void HandleVelocityControl();
  void Walk();
  void Fly();
  void SteerInAir();
  void ReportHits();

  const ecs::Context& context_;
  ThirdPersonCharacterComponent& settings_;
  ThirdPersonCharacterControl& control_;
  StandTimes& standTimes_;
  const glm::vec3 gravity_;
};

}  // namespace Kestrova
