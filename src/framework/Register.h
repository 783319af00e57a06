/*
 * Declares the one call that registers the framework with an engine.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Nerq {

void RegisterFramework(engine::Engine& engine);

}  // namespace Nerq
