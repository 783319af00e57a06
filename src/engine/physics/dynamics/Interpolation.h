#pragma once

#include "engine/ecs/Transforms.h"

namespace engine::physics {

/// Draws a moving body or a character between where the last fixed step found it and where it left it.
///
/// A position or a rotation that was written since then is drawn as it is, so teleports and per-frame turning need no
/// special care.
struct Interpolation {
  Pose from;
  Pose to;

  static Interpolation At(const Pose& pose) { return {pose, pose}; }

  /// Where to draw something that now has the pose `current`, when this share of the next step has passed.
  Pose Blend(const Pose& current, float share) const {
    return {current.position == to.position ? glm::mix(from.position, to.position, share) : current.position,
            current.rotation == to.rotation ? glm::slerp(from.rotation, to.rotation, share) : current.rotation};
  }

  /// Switches itself off under a parent, whose own smooth motion the entity then follows.
  static constexpr auto kKind = ecs::kToggle;
  using WriteGroup = ecs::LocalToWorld;
};

}  // namespace engine::physics

namespace physics = engine::physics;
