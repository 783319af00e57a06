#pragma once

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"

namespace Kestrova {

/// The slot machine and the super-weapon springboards.
void AddSlotSystems(ecs::ComponentRegistry& components, ecs::Schedule& schedule);

}  // namespace Kestrova
