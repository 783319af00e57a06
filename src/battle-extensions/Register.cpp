/*
 * Installs the battle extensions: first the parts they build on, which are combat, characters and
 * their own HUD, then their motion, reward and slot systems, which are added to the shared
 * component registry and schedule.
 */
#include "battle-extensions/Register.h"

#include "battle-extensions/hud/Register.h"
#include "battle-extensions/systems/MotionSystems.h"
#include "battle-extensions/systems/RewardSystems.h"
#include "battle-extensions/systems/SlotSystems.h"
#include "character/Register.h"
#include "combat/Register.h"
#include "engine/core/Engine.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"

namespace Kestrova {

void RegisterBattleExtensions(engine::Engine& engine) {
  // Asked for here too, so that the extensions do not depend on the order in RegisterGame.
  engine.Install(RegisterCombat);
  engine.Install(RegisterCharacter);
  engine.Install(RegisterBattleExtensionsHud);

  auto& components = engine::Get<ecs::ComponentRegistry>();
  auto& schedule = engine::Get<ecs::Schedule>();
  AddMotionSystems(components, schedule);
  AddRewardSystems(engine, components, schedule);
  AddSlotSystems(components, schedule);
}

}  // namespace Kestrova
