#pragma once

#include <vector>

#include "battle-extensions/components/Buff.h"
#include "combat/components/Pickable.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Hands the buff of a picked pickup, once, to its picker.
class Mini_PickupBuffSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_PickupBuffComponent> pickups_;
};

/// Starts each holder's new buffs, undoes timed ones when they are over, and drops those that have ended. The clock is
/// the fixed step's.
class Mini_BuffSystem final : public ecs::System {
 public:
  Mini_BuffSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_BuffComponent> holders_;
};

}  // namespace Kestrova
