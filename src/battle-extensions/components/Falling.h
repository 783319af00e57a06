#pragma once

#include <cstdint>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"

namespace Kestrova {

/// On a character with an Antigravity: how it falls once the hover is over. It may hang a while, then falls with a
/// gravity factor of its own until it lands.
struct Mini_FallingAccelerationComponent {
  static void Describe(engine::Type<Mini_FallingAccelerationComponent>& type);

  /// The gravity factor of the fall.
  float speed = 1;
  /// Given back to `time` at each landing.
  float resetTime = 0;
  /// Seconds of hanging left.
  float time = 0;
  /// Seconds since the first step; never reset.
  float timer = 0;
  /// The countdown to the message of the first fall.
  float playAnimalTime = 0;
  float playAnimalResetTime = 0;
  /// The character is in its first fall.
  bool isNewBag = false;
  /// A landing puts the gravity back.
  bool isResetStatus = false;
};

/// On a skill below a character: once the character falls, posts a message and then speeds the fall up until it lands.
struct Mini_Skill_FallingAccelerationIComponent {
  enum class State : std::int32_t { None, PlanHover, Hover, Down, Ground };

  static void Describe(engine::Type<Mini_Skill_FallingAccelerationIComponent>& type);

  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;
  engine::FixedString128 skillName;
  int skillIndex = 0;
  float timer = 0;
  /// Seconds from the message to the faster fall.
  float time = 0;
  /// The gravity factor of the dive.
  float speed = 1;
  State state = State::None;
  /// The dive waits while the character's bullet layers share a bit with these.
  int layerMask = 0;
};

}  // namespace Kestrova
