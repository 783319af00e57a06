#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

/// Installs every folder of the game: all the modules, systems and types that its content may name.
void RegisterGame(engine::Engine& engine);

}  // namespace Kestrova
