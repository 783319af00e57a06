/*
 * Hands the engine the card and role installers first, then adds the four tag school types to its
 * type registry, so a caller that installs this function needs no separate calls for those two
 * groups.
 */
#include "screens/collection/tagschools/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "screens/collection/cards/Register.h"
#include "screens/collection/roles/Register.h"
#include "screens/collection/tagschools/MiniTagSchoolDetial.h"
#include "screens/collection/tagschools/MiniTagSchoolManager.h"
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"

namespace Kestrova {

void RegisterScreensCollectionTagSchools(engine::Engine& engine) {
  engine.Install(RegisterScreensCollectionCards);
  engine.Install(RegisterScreensCollectionRoles);

  engine.types().Add<MiniTagSchoolManager, MiniTagSchoolStyle, MiniTagSchoolDetial, MiniTagSchoolDetialStyle>();
}

}  // namespace Kestrova
