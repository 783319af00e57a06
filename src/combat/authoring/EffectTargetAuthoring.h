#pragma once

#include "combat/components/EffectTarget.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Makes an entity something that can be hurt. It starts with `hpMax` hit points.
struct EffectTargetAuthoring : EffectTargetData {
  static void Describe(engine::Type<EffectTargetAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  int times = 0;
  float immunizedTime = 0;
  float invincibleTime = 0;
  std::vector<EffectTargetImmunityDefinition::Immunity> immunities;
  ecs::Buffer<EffectTargetMessage> reactions;
};

}  // namespace Kestrova
