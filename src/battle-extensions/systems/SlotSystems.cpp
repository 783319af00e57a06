#include "battle-extensions/systems/SlotSystems.h"

#include "battle-extensions/hud/Register.h"
#include "battle-extensions/systems/SlotSystem.h"
#include "battle-extensions/systems/SuperWeaponSystems.h"
#include "engine/core/Engine.h"

namespace Kestrova {

void AddSlotSystems(engine::Engine& engine, ecs::ComponentRegistry& components, ecs::Schedule& schedule) {
  engine.Install(RegisterBattleExtensionsHud);

  components.Add<Mini_SlotComponent, Mini_SlotSkillAuthoring>();
  components.Add<Mini_SuperWeaponSpringBoardAuthoring, Mini_SwitchBulletLayerMaskAuthoring>();

  schedule.Add<Mini_SlotSystem>();
  schedule.Add<Mini_SuperWeaponSpringBoardSystem>();
  schedule.Add<Mini_SwitchBulletLayerMaskSystem>();
}

}  // namespace Kestrova
