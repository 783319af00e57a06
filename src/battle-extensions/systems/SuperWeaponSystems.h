#pragma once

#include "battle-extensions/components/SuperWeapon.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/SimulationEvent.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Tells each springboard's object whether the hero could use it now, and runs the weapon of one that a hero able to
/// use it touches, which is then used up.
class Mini_SuperWeaponSpringBoardSystem final : public ecs::System {
 public:
  Mini_SuperWeaponSpringBoardSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_SuperWeaponSpringBoardComponent> springBoards_;
  ecs::Query<Mini_SuperWeaponSpringBoardComponent, SimulationEvent> touched_;
};

/// Switches the bullet layers of a hero whose super weapon starts or ends; each switch shows in the frame after.
class Mini_SwitchBulletLayerMaskSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_SwitchBulletLayerMaskComponent, BulletLayerMask, Mini_SwitchBulletLayerMaskTimerBuffer> heroes_;
};

}  // namespace Kestrova
