#pragma once

#include "engine/physics/collision/CollisionWorld.h"

namespace engine::physics {

/// The share of its travel that a dynamic body can make before the core of one of its leaves meets a static body.
///
/// Contacts are made for the path that a body starts the step on. One that is deflected, struck or set spinning takes
/// another, and would pass through what lies there. Held at its core, it is still on the near side in the next step.
float FreeShareOfTravel(const CollisionWorld& world, const Body& body, glm::vec3 travel);

}  // namespace engine::physics
