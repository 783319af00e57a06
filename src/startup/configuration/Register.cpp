/*
 * Installs the scene, host and storage modules that the configuration code uses, then adds
 * GameConstantManager to the engine's types.
 */
#include "startup/configuration/Register.h"

#include "engine/core/Type.h"
#include "engine/host/Register.h"
#include "engine/scene/Register.h"
#include "engine/storage/Register.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova {

void RegisterConfiguration(engine::Engine& engine) {
  engine.Install(engine::RegisterScene);
  engine.Install(engine::RegisterHost);
  engine.Install(engine::RegisterStorage);
  engine.types().Add<GameConstantManager>();
}

}  // namespace Kestrova
