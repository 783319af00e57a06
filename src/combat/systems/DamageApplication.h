#pragma once

#include "combat/components/EffectTarget.h"
#include "combat/systems/EffectFrame.h"
#include "engine/ecs/Query.h"

namespace Kestrova {

/// The second half of the EffectSystem: turns pending damage and healing into hit points, reactions, deaths and loot.
class DamageApplication {
 public:
  /// Hands the targets that died in the air, and have landed, to the next Run.
  void WakeLanded(ecs::World& world) const;
  void Run(const EffectFrame& frame, int frameCount) const;

 private:
  ecs::Query<FallToDestroy, ecs::None<EffectTarget>, ecs::Present<EffectTargetDamage>> groupToDestroy_;
  ecs::Query<EffectTarget, ecs::Any<EffectTargetDamage, EffectTargetHP>> groupToApply_;
};

}  // namespace Kestrova
