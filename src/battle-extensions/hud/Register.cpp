/*
 * Makes the types behind the battle HUD widgets known to an engine. It first installs the level
 * HUD's own registration and then adds the widget types to the engine's type registry, in groups
 * that keep styles next to the managers and controllers that work with them. A new widget type
 * joins one of these lists.
 */
#include "battle-extensions/hud/Register.h"

#include "battle-extensions/hud/MiniEntityDamageNumInstance.h"
#include "battle-extensions/hud/MiniGoldMoveInstance.h"
#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "battle-extensions/hud/Mini_UCombo.h"
#include "battle-extensions/hud/Mini_USettlement.h"
#include "battle-extensions/hud/WorldRectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "level/hud/Register.h"

namespace Kestrova {

void RegisterBattleExtensionsHud(engine::Engine& engine) {
  engine.Install(RegisterLevelHud);

  engine.types()
      .Add<MiniGoldMoveInstance, MiniEntityDamageNumInstance, Mini_USettlementStyle, Mini_USettlement,
           Mini_UMainInside>();
  engine.types().Add<Mini_UCombo, MiniUIComboColor>();
  engine.types().Add<WorldRectTransformStyle, WorldRectTransformManager, WorldRectTransformController>();
  engine.types().Add<MiniUISlotsInstance, MiniUISlotsStyle, MiniUISlotsActive>();
  engine.types().Add<MiniUIBouncerShowStyle, MiniUIBouncerShowControl, MiniUIBouncerShowManager>();
}

}  // namespace Kestrova
