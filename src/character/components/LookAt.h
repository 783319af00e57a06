#pragma once

#include "engine/ecs/Component.h"
#include "engine/physics/collision/Layers.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// `Ground` takes static bodies and grounded characters, and `Air` the rest; with neither, all qualify. `Camera` takes
/// only bodies in a cone around the camera's heading, and prefers the one that is least far along it.
enum class LookAtLocation { Ground = 1, Air = 2, Camera = 4 };

/// Makes an entity choose the nearest suitable body and face it. Its own body counts too, if it is in the mask.
struct LookAt {
  static void Describe(engine::Type<LookAt>& type);
  /// Also adds the LookAtTarget.
  void Bake(ecs::Baker& baker) const;

  engine::Flags<LookAtLocation> location;
  physics::Layers layerMask;
  /// The cosine of half the cone's angle.
  float minDot = 0;
  float minDistance = 0;
  float maxDistance = 0;
};

/// What an entity looks at and aims at, or null. While it is switched off, no choice is made.
struct LookAtTarget {
  ecs::Entity entity;

  static constexpr auto kKind = ecs::kToggle;
};

/// Makes a looker follow its choice instead of facing it. A rider follows only while it is outside this band.
struct LookAtAndFollow {
  static void Describe(engine::Type<LookAtAndFollow>& type);

  float minDistance = 0;
  float maxDistance = 0;
};

}  // namespace Kestrova
