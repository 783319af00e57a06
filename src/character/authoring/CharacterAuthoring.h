#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Gives a character a gravity factor, which it needs in order to hover.
struct PhysicsGravityFactorAuthoring {
  static void Describe(engine::Type<PhysicsGravityFactorAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float _value = 1;
};

}  // namespace Kestrova
