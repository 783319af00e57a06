#pragma once

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"

namespace engine {
class Engine;
}

namespace Kestrova {

/// The slot machine and the super-weapon springboards, with the HUD widgets that show them.
void AddSlotSystems(engine::Engine& engine, ecs::ComponentRegistry& components, ecs::Schedule& schedule);

}  // namespace Kestrova
