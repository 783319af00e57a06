/*
 * Declares the one call that registers the economy screens' types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensEconomy(engine::Engine& engine);

}  // namespace Kestrova
