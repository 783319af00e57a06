#pragma once

#include "combat/components/SimulationEvent.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {

/// Refills the contact buffers after each physics step: from the step's events, and from queries of its own for the
/// static and the swept colliders that the step does not report.
class SimulationEventSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<SimulationEvent> touched_;
  ecs::Query<ecs::Present<SimulationEvent>, physics::Collider,
             ecs::Any<ecs::None<physics::Velocity>, ecs::Present<SimulationCollision>>>
      unreported_;
};

}  // namespace Kestrova
