/*
 * Declares the one call that sets up the media types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Nerq {

void RegisterFrameworkMedia(engine::Engine& engine);

}  // namespace Nerq
