#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

/// The edition's widgets of the battle HUD: the slot machine and the springboard markers.
void RegisterBattleExtensionsHud(engine::Engine& engine);

}  // namespace Kestrova
