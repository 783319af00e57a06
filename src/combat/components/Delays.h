#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace Kestrova {

/// A pause, such as hit stun, during which an entity neither fires nor moves on.
struct DelayTime {
  /// In world time.
  double start = 0;
  float value = 0;

  double end() const { return start + value; }

  /// Both take null for an entity without the buffer.
  static void Append(ecs::Buffer<DelayTime>* delays, double time, float seconds);
  /// The seconds left of the first pause that covers `time`, if any does. Removes those it passes that are over.
  static std::optional<float> IsDelay(ecs::Buffer<DelayTime>* delays, double time);

  static constexpr auto kKind = ecs::kBuffer;
};

/// Counts down to the destruction of an entity and its children.
struct DelayDestroy {
  static void Describe(engine::Type<DelayDestroy>& type);

  float time = 0;
};

}  // namespace Kestrova
