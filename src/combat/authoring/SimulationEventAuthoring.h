#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Has an entity's contacts listed.
struct SimulationEventAuthoring {
  static void Describe(engine::Type<SimulationEventAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// Also finds what the collider passed between two steps.
  bool sweep = false;
};

}  // namespace Kestrova
