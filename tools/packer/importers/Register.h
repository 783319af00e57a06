/*
 * Declares the call that fills the shared table of importers.
 */
#pragma once

namespace engine {
class Engine;
}

namespace packer {

void RegisterImporters(engine::Engine& engine);

}  // namespace packer
