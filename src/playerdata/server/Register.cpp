/*
 * Installs the configuration registration, then adds the server connection to the engine's types.
 */
#include "playerdata/server/Register.h"

#include "engine/core/Type.h"
#include "playerdata/server/WWWConnect.h"
#include "startup/configuration/Register.h"

namespace Kestrova {

void RegisterPlayerDataServer(engine::Engine& engine) {
  engine.Install(RegisterConfiguration);
  engine.types().Add<WWWConnect>();
}

}  // namespace Kestrova
