/*
 * Declares the call that registers the role screens' types.
 */
#pragma once

namespace engine {
class Engine;
}

namespace Kestrova {

void RegisterScreensCollectionRoles(engine::Engine& engine);

}  // namespace Kestrova
