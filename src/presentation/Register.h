/*
 * Declares the presentation layer's entry point, with the engine only forward-declared.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterPresentation(engine::Engine& engine);

}  // namespace Kestrova
