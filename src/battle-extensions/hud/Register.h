#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

/// The edition's widgets of the battle HUD: coins, settlement panels, the combo meter, world markers, the slot machine
/// and the springboard markers.
void RegisterBattleExtensionsHud(engine::Engine& engine);

}  // namespace Kestrova
