/*
 * Declares the one call that adds the level module to an engine.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterLevel(engine::Engine& engine);

}  // namespace Kestrova
