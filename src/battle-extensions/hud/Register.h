#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

/// The battle HUD's widgets for the edition's coins, settlement panels, combo meter and world markers.
void RegisterBattleExtensionsHud(engine::Engine& engine);

}  // namespace Kestrova
