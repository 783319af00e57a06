#pragma once

namespace engine {

class Engine;

/// Installs the modules `physics::CollisionWorld` and `physics::ContactEvents`, and the systems that fill them.
void RegisterPhysics(Engine& engine);

}  // namespace engine
