#pragma once

#include "combat/components/Suction.h"
#include "engine/core/Object.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Makes an entity a suction field. It acts on the contacts of an ancestor that lists them, or else on its own.
struct SuctionAuthoring : Suction {
  static void Describe(engine::Type<SuctionAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

/// Lets suction fields move a body.
struct SuctionTargetAuthoring {
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
