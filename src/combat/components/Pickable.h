#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace Kestrova {

/// Loot that flies to whoever touches it; switched off once it is picked.
struct Pickable {
  /// How long it stays once picked.
  float pickedUpTime = 0;
  /// The wait between the first touch and the flight.
  float startTime = 0;
  float speed = 0;
  /// Posted when it is picked.
  engine::FixedString128 messageName;
  engine::Handle<engine::Object> messageValue;
  /// Posted when the wait begins.
  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;

  static constexpr auto kKind = ecs::kToggle;
};

/// Switched on while a pickup waits or flies. One that is picked at its first touch leaves it off.
struct PickableStatus {
  enum class Value { None, Start, Move, Picked };

  Value value = Value::None;
  /// The picker.
  ecs::Entity entity;
  /// The world time at which the flight may begin; 0 until it is touched.
  double time = 0;

  static constexpr auto kKind = ecs::kToggle;
};

}  // namespace Kestrova
