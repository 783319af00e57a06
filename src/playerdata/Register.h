/*
 * Declares the registration entry point, with the engine only forward-declared.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterPlayerData(engine::Engine& engine);

}  // namespace Kestrova
