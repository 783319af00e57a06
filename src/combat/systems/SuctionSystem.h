#pragma once

#include "combat/components/Suction.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Moves the bodies that suction fields hold. Each frame lets go of all of them, and then takes hold again.
class SuctionSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void Release(ecs::World& world) const;
  void Collect(ecs::World& world, float deltaTime) const;
  void Apply(ecs::World& world, float deltaTime) const;

  ecs::Query<Suction, ecs::LocalTransform> fields_;
  ecs::Query<SuctionTargetVelocity, ecs::LocalTransform> held_;
};

}  // namespace Kestrova
