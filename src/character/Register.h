/*
 * Declares the call that installs the character module, needing no engine header.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterCharacter(engine::Engine& engine);

}  // namespace Kestrova
