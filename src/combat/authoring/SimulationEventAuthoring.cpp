#include "combat/authoring/SimulationEventAuthoring.h"

#include "combat/components/SimulationEvent.h"
#include "engine/core/Type.h"

namespace Kestrova {

void SimulationEventAuthoring::Describe(engine::Type<SimulationEventAuthoring>& type) {
  type.Field("sweep", &SimulationEventAuthoring::sweep);
}

void SimulationEventAuthoring::Bake(ecs::Baker& baker) const {
  baker.AddSwitchedOff<SimulationEvent>();
  // It has to stand somewhere before it can be swept from there.
  if (sweep) baker.AddSwitchedOff<SimulationCollision>();
}

}  // namespace Kestrova
