#include "level/Register.h"

#include "combat/Register.h"
#include "engine/ecs/ComponentRegistry.h"
#include "level/components/LevelStatus.h"

namespace Kestrova {

void RegisterLevel(engine::Engine& engine) {
  engine.Install(RegisterCombat);
  engine::Get<ecs::ComponentRegistry>().Add<LevelStatus>();
}

}  // namespace Kestrova
