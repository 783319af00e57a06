#pragma once

#include "combat/components/BulletEmitter.h"
#include "combat/components/EffectTarget.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Runs every emitter once the characters have moved, and spawns the bullets of the shots whose time has come.
class BulletSystem final : public ecs::System {
 public:
  BulletSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ecs::LocalToWorld, BulletDefinitionData, BulletPrefab, BulletActiveIndex, BulletStatus, BulletTargetStatus,
             BulletInstance, BulletVersion>
      emitters_;
  ecs::Query<EffectTargetData> targets_;
  ecs::ParallelQueue<BulletStand> stands_;
};

}  // namespace Kestrova
