#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

/// Flying gold coins, damage numbers, damage statistics, and the HUD widgets that show them.
void AddRewardSystems(engine::Engine& engine);

}  // namespace Kestrova
