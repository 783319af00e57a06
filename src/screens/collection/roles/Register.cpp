/*
 * Registers the types of the role screen, its tips and the smithy with the engine. The single
 * function first installs the registrations of the screen services, player data, startup and
 * collection cells, then adds its own types to the engine's registry.
 */
#include "screens/collection/roles/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "playerdata/Register.h"
#include "screens/collection/cells/Register.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/Mini_URole.h"
#include "screens/collection/roles/Mini_URoleRoleStyle.h"
#include "screens/collection/roles/Mini_URoleSmithy.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/collection/roles/Mini_URole_TipRoleDetail.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "screens/services/Register.h"
#include "startup/Register.h"

namespace Kestrova {

void RegisterScreensCollectionRoles(engine::Engine& engine) {
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterStartup);
  engine.Install(RegisterScreensCollectionCells);

  // A new behaviour for these screens has to join one of these lists to be registered here.
  engine.types().Add<Mini_RoleManager, Mini_URole, Mini_URoleRoleStyle>();
  engine.types()
      .Add<Mini_URole_TipDetail, Mini_URole_TipDetail_DamageStyle, Mini_URole_TipUpGrade, Mini_URole_TipReward,
           Mini_URole_TipItemDetail, Mini_URoleSmithy>();
  // The role detail tip goes in with the skill panel it refers to and that panel's two line
  // styles.
  engine.types()
      .Add<Mini_URole_TipRoleDetail, Mini_URole_SkillLevel, Mini_URole_SkillLevelStyle,
           Mini_URole_SkillLevelDetailStyle>();
}

}  // namespace Kestrova
