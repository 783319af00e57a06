/*
 * Registers the accessory cell and the item cell with the engine, after installing the modules
 * that they draw on: rendering, UI widgets, the framework's UI events, the level HUD's skill
 * icons, the presentation activators and the screen services.
 */
#include "screens/collection/cells/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "framework/ui/Register.h"
#include "level/hud/Register.h"
#include "presentation/Register.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/services/Register.h"

namespace Kestrova {

void RegisterScreensCollectionCells(engine::Engine& engine) {
  engine.Install(engine::RegisterRender);
  engine.Install(engine::RegisterUi);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterLevelHud);
  engine.Install(RegisterPresentation);
  engine.Install(RegisterScreensServices);
  engine.types().Add<Mini_URoleItemStyle, Mini_URoleItemStyle_Item>();
}

}  // namespace Kestrova
