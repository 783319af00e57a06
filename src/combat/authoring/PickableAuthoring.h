#pragma once

#include "combat/components/Pickable.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Makes a moving body a pickup.
struct PickableAuthoring : Pickable {
  static void Describe(engine::Type<PickableAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
