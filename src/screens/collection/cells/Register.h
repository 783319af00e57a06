/*
 * Declares the one entry point that registers the cell types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensCollectionCells(engine::Engine& engine);

}  // namespace Kestrova
