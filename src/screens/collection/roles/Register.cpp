#include "screens/collection/roles/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "playerdata/Register.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/services/Register.h"
#include "startup/Register.h"

namespace Kestrova {

void RegisterScreensCollectionRoles(engine::Engine& engine) {
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterStartup);

  engine.types().Add<Mini_RoleManager>();
}

}  // namespace Kestrova
