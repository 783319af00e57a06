#include "level/Register.h"

#include "combat/Register.h"
#include "engine/ecs/ComponentRegistry.h"
#include "level/components/LevelObject.h"
#include "level/components/LevelStatus.h"
#include "level/hud/Register.h"

namespace Kestrova {

void RegisterLevel(engine::Engine& engine) {
  engine.Install(RegisterCombat);
  engine.Install(RegisterLevelHud);
  engine::Get<ecs::ComponentRegistry>().Add<LevelStatus, LevelObject>();
}

}  // namespace Kestrova
