/*
 * Declares the server registration, needing only the engine's name.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterPlayerDataServer(engine::Engine& engine);

}  // namespace Kestrova
