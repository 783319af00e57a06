#pragma once

#include "combat/components/Pickable.h"
#include "combat/components/SimulationEvent.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Flies each pickup to whoever touched it, and picks it on arrival.
class PickableSystem final : public ecs::System {
 public:
  PickableSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ecs::LocalTransform, Pickable, ecs::Any<PickableStatus, SimulationEvent>> touched_;
};

}  // namespace Kestrova
