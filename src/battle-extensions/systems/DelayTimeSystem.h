#pragma once

#include "battle-extensions/components/DelayTime.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {

/// Holds projectiles still, aimed at the hero, until their launch, and then sends them straight.
class Mini_DelayTimeSystem final : public ecs::System {
 public:
  Mini_DelayTimeSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_DelayTimeComponent, ecs::LocalTransform, physics::Velocity> projectiles_;
};

}  // namespace Kestrova
