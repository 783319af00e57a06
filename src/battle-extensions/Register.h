/*
 * Declares the installer of the battle extensions; the engine stays forward-declared.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterBattleExtensions(engine::Engine& engine);

}  // namespace Kestrova
