#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// On a character or below it: makes it hover for a while, from the moment it begins to fall.
struct Antigravity {
  static void Describe(engine::Type<Antigravity>& type);
  /// Also adds the status.
  void Bake(ecs::Baker& baker) const;

  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;
  engine::FixedString128 endMessageName;
  engine::Handle<engine::Object> endMessageValue;
  /// The most seconds between the two messages.
  float cooldown = 0;
  /// The seconds for which the character is still held after the end message.
  float duration = 0;
};

/// Where an Antigravity stands in its cycle.
struct AntigravityStatus {
  enum class Value { Disable, Enable, Cooldown, FallDown };

  Value value = Value::Disable;
  /// When the hover began; from `Cooldown` on, as if it had lasted its whole `cooldown`.
  double time = 0;
};

}  // namespace Kestrova
