/*
 * Registers the components of the slot machine and the super-weapon features and adds their three
 * systems to the schedule, with no phase or order set between them.
 */
#include "battle-extensions/systems/SlotSystems.h"

#include "battle-extensions/systems/SlotSystem.h"
#include "battle-extensions/systems/SuperWeaponSystems.h"

namespace Kestrova {

void AddSlotSystems(ecs::ComponentRegistry& components, ecs::Schedule& schedule) {
  components.Add<Mini_SlotComponent, Mini_SlotSkillAuthoring>();
  components.Add<Mini_SuperWeaponSpringBoardAuthoring, Mini_SwitchBulletLayerMaskAuthoring>();

  schedule.Add<Mini_SlotSystem>();
  schedule.Add<Mini_SuperWeaponSpringBoardSystem>();
  schedule.Add<Mini_SwitchBulletLayerMaskSystem>();
}

}  // namespace Kestrova
