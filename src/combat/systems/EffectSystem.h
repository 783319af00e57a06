#pragma once

#include "combat/systems/DamageApplication.h"
#include "combat/systems/HitCollection.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Turns contacts into damage, and damage into deaths and loot, once in each frame that had a fixed step.
class EffectSystem final : public ecs::System {
 public:
  EffectSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  HitCollection collection_;
  DamageApplication application_;
  ecs::ParallelQueue<DamageInstance> damageInstances_;
  /// The fixed steps and the world time at the last update that did work.
  int frameCount_ = 0;
  double time_ = 0;
};

}  // namespace Kestrova
