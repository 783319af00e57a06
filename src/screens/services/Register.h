/*
 * Lets a caller register these services without including their headers.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensServices(engine::Engine& engine);

}  // namespace Kestrova
