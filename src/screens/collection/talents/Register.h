/*
 * Declares the one call that registers the talents screen's types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensCollectionTalents(engine::Engine& engine);

}  // namespace Kestrova
