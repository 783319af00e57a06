/*
 * Declares the single call that sets up configuration on an engine.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterConfiguration(engine::Engine& engine);

}  // namespace Kestrova
