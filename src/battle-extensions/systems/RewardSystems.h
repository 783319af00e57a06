#pragma once

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"

namespace engine {
class Engine;
}

namespace Kestrova {

/// Flying gold coins, damage numbers and damage statistics, with the particle view that pulls numbers in.
void AddRewardSystems(engine::Engine& engine, ecs::ComponentRegistry& components, ecs::Schedule& schedule);

}  // namespace Kestrova
