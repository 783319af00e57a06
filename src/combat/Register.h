/*
 * Declares the single entry point that adds combat to an engine.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterCombat(engine::Engine& engine);

}  // namespace Kestrova
