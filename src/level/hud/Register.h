/*
 * Declares the single call that registers the level HUD's types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterLevelHud(engine::Engine& engine);

}  // namespace Kestrova
