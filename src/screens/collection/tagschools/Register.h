/*
 * Declares the installer that registers the tag school types with an engine.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensCollectionTagSchools(engine::Engine& engine);

}  // namespace Kestrova
