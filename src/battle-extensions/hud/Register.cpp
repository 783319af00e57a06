#include "battle-extensions/hud/Register.h"

#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "level/hud/Register.h"

namespace Kestrova {

void RegisterBattleExtensionsHud(engine::Engine& engine) {
  engine.Install(RegisterLevelHud);

  engine.types().Add<MiniUISlotsInstance, MiniUISlotsStyle, MiniUISlotsActive>();
  engine.types().Add<MiniUIBouncerShowStyle, MiniUIBouncerShowControl, MiniUIBouncerShowManager>();
}

}  // namespace Kestrova
