/*
 * Declares the one entry point that registers the card types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensCollectionCards(engine::Engine& engine);

}  // namespace Kestrova
