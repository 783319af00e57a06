/*
 * Declares the entry point that registers the framework's UI types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Nerq {

void RegisterFrameworkUi(engine::Engine& engine);

}  // namespace Nerq
