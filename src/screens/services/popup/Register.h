/*
 * Declares the popup registration; a forward declaration of the engine suffices for its reference
 * parameter.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensServicesPopup(engine::Engine& engine);

}  // namespace Kestrova
