/*
 * Adds the unlock-skill popup's types to the engine's type registry, after installing the
 * registrations of the services screens and the role and card collections. The installs are passed
 * as functions for the engine to run.
 */
#include "screens/services/popup/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "screens/collection/cards/Register.h"
#include "screens/collection/roles/Register.h"
#include "screens/services/Register.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Kestrova {

void RegisterScreensServicesPopup(engine::Engine& engine) {
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterScreensCollectionRoles);
  engine.Install(RegisterScreensCollectionCards);

  engine.types().Add<Mini_UnLockSkillStyle, Mini_UnLockSkill, Mini_LockSkill>();
}

}  // namespace Kestrova
