#pragma once

namespace engine {
class Engine;
}

namespace Nerq {

/// Instanced entities, baked animation, screen effects and shader globals.
void RegisterRendering(engine::Engine& engine);

}  // namespace Nerq
