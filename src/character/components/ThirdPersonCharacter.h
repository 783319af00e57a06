#pragma once

#include "engine/physics/character/CharacterBody.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Stands for "no facing". It has to be spelled out, because a default quaternion is the identity.
inline constexpr glm::quat kNoFacing{0, 0, 0, 0};

inline bool IsFacing(const glm::quat& facing) { return engine::IsSet(glm::dot(facing, facing)); }

/// How a character moves. A sharpness is the rate, per second, at which a gap closes exponentially.
struct ThirdPersonCharacterComponent {
  static void Describe(engine::Type<ThirdPersonCharacterComponent>& type);
  /// Also adds the command and the stand times.
  void Bake(ecs::Baker& baker) const;

  float RotationSharpness = 25;
  /// For a move vector of length 1.
  float GroundMaxSpeed = 1;
  float GroundedMovementSharpness = 15;
  float SprintSpeedMultiplier = 1;
  float AirAcceleration = 50;
  /// Limits only what the move vector adds; a higher speed that was gained otherwise is kept.
  float AirMaxSpeed = 10;
  float AirDrag = 0;
  float JumpSpeed = 10;
  int MaxAirJumps = 0;
  glm::vec3 Gravity{0, -30, 0};
  bool PreventAirAccelerationAgainstUngroundedHits = true;
  physics::StepAndSlopeSettings StepAndSlopeHandling;
  /// Bodies with any of these tags are passed through.
  std::uint8_t IgnoredPhysicsTags = 0;

  /// Made since the character was last grounded.
  int CurrentAirJumps = 0;
};

/// A character's command. It holds until it is rewritten: a `Jump` left set jumps again.
struct ThirdPersonCharacterControl {
  /// In world space.
  glm::vec3 MoveVector;
  bool Jump = false;
  bool Sprint = false;
};

/// Makes a character face this way instead of where it moves.
struct ThirdPersonCharacterLookAt {
  glm::quat direction = kNoFacing;
};

/// Multiplies a character's gravity; 1 when absent.
struct ThirdPersionCharacterGravityFactor {
  float value = 1;
};

/// A window of the world's time in which a character neither walks nor turns. It may still jump.
struct ThirdPersonCharacterStandTime {
  double time = 0;
  float duration = 0;

  /// Whether a window covers the time, both its ends included. Ended windows met on the way are removed.
  static bool IsStand(double time, ecs::Buffer<ThirdPersonCharacterStandTime>& windows) {
    for (std::size_t i = 0; i < windows.size();) {
      if (time < windows[i].time) {
        ++i;
      } else if (time > windows[i].time + windows[i].duration) {
        ecs::RemoveAtSwapBack(windows, i);
      } else {
        return true;
      }
    }
    return false;
  }

  static constexpr auto kKind = ecs::kBuffer;
};

/// On a ground entity: scales the walking speed of the characters that stand on it.
struct CharacterFrictionSurface {
  static void Describe(engine::Type<CharacterFrictionSurface>& type);

  float VelocityFactor = 1;
};

}  // namespace Kestrova
