/*
 * Registers the component types of the collection screen's cards with the engine. The modules they
 * are used with are installed first, then the types are added to the engine's shared type registry
 * in two batches, the database and manager with the list cells, then the detail panel.
 */
#include "screens/collection/cards/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "presentation/Register.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/services/Register.h"
#include "startup/Register.h"

namespace Kestrova {

void RegisterScreensCollectionCards(engine::Engine& engine) {
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterStartup);
  engine.Install(RegisterPresentation);

  engine::TypeRegistry& types = engine.types();
  types.Add<MiniCardLevelDatabase, MiniCarLevelLoginManager, MiniCarLevelLoginStyle, MiniTagSchoolLittleStyle>();
  types.Add<MiniCarLevelLoginDetial, MiniCarLevelDetialPropertyStyle, MiniCarLevelStateDetialStyle,
            MIniLittleItemToShowDetialStyle>();
}

}  // namespace Kestrova
