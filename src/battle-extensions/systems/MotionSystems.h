#pragma once

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"

namespace Kestrova {

/// Buffs, flight and falls, bounces, launches, locks, facing, air and ground messages, invincibility, dashes.
void AddMotionSystems(ecs::ComponentRegistry& components, ecs::Schedule& schedule);

}  // namespace Kestrova
