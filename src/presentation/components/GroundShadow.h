#pragma once

#include "engine/core/Type.h"
#include "engine/physics/collision/Layers.h"

namespace Kestrova {

/// Below a character: draws its entity on the ground under the character, wherever the character is, as a shadow
/// lies. Where there is no ground within reach, the entity stays where its own transform puts it.
struct GroundShadow {
  static void Describe(engine::Type<GroundShadow>& type);

  /// Metres above the ground, so that the ground does not cover it.
  float lift = 0.03f;
  /// The most metres below the character that the ground is looked for.
  float depth = 30;
  /// What counts as ground.
  physics::Layers ground = 1;  // Ground, the first layer
};

}  // namespace Kestrova
