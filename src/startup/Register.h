/*
 * Declares the start-up registration, with the engine forward declared for the reference.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterStartup(engine::Engine& engine);

}  // namespace Kestrova
